// The sizes of cards and piles, in world units.
#pragma once

#include "app/config/scriptable_config.h"

namespace tessera {

struct FoundationLayoutData {
  float CardsPadding = 0;

  void Fields(engine::FieldList& field) { field("CardsPadding", CardsPadding); }
};

struct StockLayoutData {
  void Fields(engine::FieldList&) {}
};

struct TableauLayoutData {
  // The gap between neighbouring piles, columns and foundations alike.
  float CardsPadding = 0;
  // The vertical step from one card of a column to the next.
  float OffsetInDeck = 0;

  void Fields(engine::FieldList& field) {
    field("CardsPadding", CardsPadding);
    field("OffsetInDeck", OffsetInDeck);
  }
};

struct CardLayoutData {
  float SizeX = 0;
  float SizeY = 0;

  void Fields(engine::FieldList& field) {
    field("SizeX", SizeX);
    field("SizeY", SizeY);
  }
};

struct ILayoutConfig {
  FoundationLayoutData FoundationLayout;
  StockLayoutData StockLayout;
  TableauLayoutData TableauLayout;
  CardLayoutData CardLayout;

  void Fields(engine::FieldList& field) {
    field("FoundationLayout", FoundationLayout);
    field("StockLayout", StockLayout);
    field("TableauLayout", TableauLayout);
    field("CardLayout", CardLayout);
  }
};

using ScriptableLayoutConfig = ScriptableConfig<ILayoutConfig>;

}  // namespace tessera
