/*
 * Tests the mapping between structs and JSON. A struct lists its keys and members once in Fields,
 * and that list serves for reading as well as writing, so its order is the order of the text.
 */
#include "engine/core/fields.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

enum class Suit { Hearts, Spades };
// A name's position is the value it stands for, so the two lists must keep the same order.
constexpr auto EnumNames(Suit) { return std::array<std::string_view, 2>{"Hearts", "Spades"}; }

struct Card {
  int rank = 1;
  Suit suit = Suit::Hearts;

  void Fields(FieldList& field) {
    field("rank", rank);
    field("suit", suit);
  }
};

struct Hand {
  std::optional<std::string> owner;
  double stake = 5;
  // The defaults of cards and trump are not empty, so a null that cleared them would be noticed.
  std::vector<Card> cards{{7}};
  std::shared_ptr<Card> trump = std::make_shared<Card>();

  void Fields(FieldList& field) {
    field("owner", owner);
    field("stake", stake);
    field("cards", cards);
    field("trump", trump);
  }
};

TEST(Fields, WritesCompactJsonInDeclarationOrderAndReadsItBack) {
  const std::string text =
      R"({"owner":"Zoë \"Z\"","stake":2.0,"cards":[{"rank":3,"suit":1}],"trump":{"rank":1,"suit":0}})";
  // Enums are written as numbers, and a whole double keeps its ".0".
  EXPECT_EQ(ToJsonText(FromJsonText<Hand>(text)), text);
}

TEST(Fields, MissingNullAndUnknownKeysLeaveTheDefaults) {
  const Hand hand = FromJsonText<Hand>(R"({"cards":null,"trump":null,"other":1})");
  EXPECT_EQ(ToJsonText(hand), ToJsonText(Hand{}));
}

TEST(Fields, AnErrorNamesItsPlace) {
  const std::pair<std::string, const char*> cases[] = {
      {R"({"cards":[{},null]})", "cards[1]: expected an object"},
      {R"({"cards":[{"rank":2147483648}]})", "cards[0].rank: the number is out of range"},
      {R"({"trump":{"rank":1e300}})", "trump.rank: the number is out of range"},
      {R"({"trump":{"rank":1.5}})", "trump.rank: expected a whole number"},
      {R"({"trump":{"suit":"Clubs"}})", "trump.suit: expected one of Hearts, Spades"},
      {R"({"other":1})", "other: unknown field"},
      {R"({"stake":)", "parse error"},
      {std::string(100'000, '['), "nested too deeply"},
  };
  // Messages lead with the path to the value. 2147483648 is one more than an int holds. The
  // unknown key is an error only because of strict; the test above reads one without complaint.
  for (const auto& [text, message] : cases) {
    EXPECT_THAT([&text = text] { FromJsonText<Hand>(text, {.strict = true}); },
                ThrowsMessage<JsonError>(HasSubstr(message)));
  }
}

}  // namespace
}  // namespace engine
