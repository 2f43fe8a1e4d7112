// Scripts that keep the word of their object's text inside its box, as large as it can be.
#include <algorithm>
#include <cmath>
#include <optional>

#include "app/util/debug.h"
#include "engine/text/text_system.h"
#include "views/words/hyphenation.h"

namespace tessera {
namespace {

using namespace engine;
using namespace GlyphAutoHyphen;

constexpr float kSmallestFontSize = 1;

// Fits the word again, late in the frame, after someone else has changed the text or its box.
class WordFitter : public Script {
 protected:
  void Fields(FieldList& field) override {
    field("minChunk", _minChunk);
    field("useSoftHyphen", _useSoftHyphen);
  }

  void OnCreate() override {
    _text = &object().Require<Text>();
    // The word is kept without soft hyphens, because HyphenateGreedy returns a word that already
    // has one unchanged.
    _rawText = StripSoftHyphens(_text->text());
    // The signal tells of other texts too, so the address is compared. The guard skips changes
    // that Rebuild makes itself.
    TextSystem::Current().textChanged.Add(*this, [this](Text& changed) {
      if (isRunning() && !_guard && &changed == _text.get()) OnTextChanged();
    });
  }

  virtual void OnTextChanged() {
    _rawText = StripSoftHyphens(_text->text());
    // Only marks the word. The fitting waits for LateUpdate, so several changes in one frame cost
    // one Rebuild.
    _dirty = true;
  }

  virtual void Rebuild() = 0;

  Handle<Text> _text;
  std::string _rawText;
  int _minChunk = 3;
  bool _useSoftHyphen = true;

 private:
  // The text may have been replaced while nobody listened.
  void OnEnable() override {
    // If the text is still the last fitted result, `_rawText` is still its source and is kept.
    if (_text->text() != _fittedText) _rawText = StripSoftHyphens(_text->text());
    _dirty = true;
  }

  void LateUpdate() override {
    const Vec2 size = _text->rectTransform().rect().size();
    // Compares and stores the size in one step, before the flag is tested, so a resized box is
    // fitted again in the same frame.
    if (std::exchange(_lastSize, size) != size) _dirty = true;
    if (!std::exchange(_dirty, false)) return;
    // While this is set, the text written by Rebuild is not mistaken for a new word from outside.
    _guard = true;
    Rebuild();
    _guard = false;
    _fittedText = _text->text();
  }

  std::string _fittedText;
  Vec2 _lastSize{0};
  bool _guard = false;
  bool _dirty = false;
};

// Searches for the largest size at which the word fits, whole or hyphenated.
class GlyphSmartFitWord final : public WordFitter {
  static constexpr float kStep = 0.5f;
  // A height that exceeds the box by up to this much still counts as fitting.
  static constexpr float kHeightTolerance = 0.01f;

  void Fields(FieldList& field) override {
    WordFitter::Fields(field);
    field("maxFontSize", _maxFontSize);
    field("minScale", _minScale);
    field("enableWordWrapping", _enableWordWrapping);
  }

  void OnCreate() override {
    WordFitter::OnCreate();
    // Without a configured maximum, the size that the text has now is the limit. It has to be read
    // before the first Rebuild changes it.
    if (_maxFontSize <= 0) _maxFontSize = _text->fontSize();
  }

  void OnTextChanged() override {
    WordFitter::OnTextChanged();
    Debug::Error("_rawText:{}", _rawText);
  }

  void Rebuild() override {
    if (_enableWordWrapping) _text->wordWrap(true);
    const Vec2 box = _text->textArea().size();
    // A box without area leaves the size and the word alone. LateUpdate tries again when the size
    // of the rectangle changes.
    if (box.x <= 0 || box.y <= 0) return;

    const bool wasAutoSized = _text->autoSize();
    // Auto-size must not interfere with the sizes being tried. The search leaves its last trial
    // size on the text, so the best one is set explicitly afterwards.
    _text->autoSize(false);
    const Fit best = FindBestFit(box);
    _text->fontSize(best.fontSize);
    _text->text(best.text);
    _text->autoSize(wasAutoSized);
  }

  struct Fit {
    float fontSize;
    std::string text;
  };

  Fit FindBestFit(Vec2 box) {
    float high = _maxFontSize;
    float low = std::max(kSmallestFontSize, _maxFontSize * _minScale);
    // The answer if nothing fits: the smallest size with the word unbroken.
    Fit best{low, _rawText};
    while (high - low > kStep) {
      // Rounds to half sizes. With a maximum of 40 and a scale of 0.5, the first try is 30; if
      // that fits, low becomes 30.5 and the next is floor(70.5) / 2 = 35.
      const float middle = std::floor(high + low) / 2;
      if (const std::optional<Fit> fit = TryFitAtSize(box, middle)) {
        best = *fit;
        low = middle + kStep;
      } else {
        high = middle - kStep;
      }
    }
    // Tries what the search left open, from the largest down. After a success, low - kStep is the
    // size that fitted last, so the walk does not go below it.
    for (float size = high; size >= low - kStep; size -= kStep) {
      if (const std::optional<Fit> fit = TryFitAtSize(box, size)) return *fit;
    }
    return best;
  }

  std::optional<Fit> TryFitAtSize(Vec2 box, float fontSize) {
    // The size must be set before Fits measures. At one size the whole word is preferred, but a
    // larger size with hyphens beats a smaller one without.
    _text->fontSize(fontSize);
    if (Fits(_rawText, box)) return Fit{fontSize, _rawText};
    if (!_useSoftHyphen) return std::nullopt;
    const std::string hyphenated = HyphenateGreedy(*_text, _rawText, box.x, _minChunk);
    // HyphenateGreedy may give the word back uncut, or make too many lines for the box, so its
    // result is measured again.
    return Fits(hyphenated, box) ? std::optional(Fit{fontSize, hyphenated}) : std::nullopt;
  }

  bool Fits(std::string_view text, Vec2 box) const {
    return !_text->SplitsWord(text, box.x) &&
           _text->PreferredSize(text, box.x).y <= box.y + kHeightTolerance;
  }

  float _maxFontSize = 0;
  float _minScale = 0.5f;
  bool _enableWordWrapping = true;
};
REGISTER_SCRIPT(GlyphSmartFitWord);

// Leaves the size to the text's own auto-size, and allows breaks only when one line will not do.
class GlyphAutoSizePreferSingleLineThenHyphenate final : public WordFitter {
  void Fields(FieldList& field) override {
    WordFitter::Fields(field);
    field("singleLineMinScale", _singleLineMinScale);
    field("breakEvery", _breakEvery);
  }

  void OnCreate() override {
    WordFitter::OnCreate();
    // Taken once, since auto-size may later change the size that the text reports.
    _maxFontSize = _text->fontSize();
  }

  void Rebuild() override {
    if (_rawText.empty()) return;
    // First tries one line. With a size of 40 and a scale of 0.5, auto-size may choose from 20 to
    // 40. Writing the raw word also removes the breaks of an earlier fit, so a box that has grown
    // gets its word back whole.
    _text->autoSize(true);
    _text->wordWrap(false);
    _text->fontSizeMax(_maxFontSize);
    _text->fontSizeMin(std::max(kSmallestFontSize, _maxFontSize * _singleLineMinScale));
    _text->text(_rawText);
    if (!_text->isOverflowing()) return;

    // One line was not enough, so lines may wrap and the size may drop to 1. The breaks are only
    // offered, and the text's own layout decides which to use.
    _text->wordWrap(true);
    _text->fontSizeMin(kSmallestFontSize);
    _text->text(AddBreakOpportunities(_rawText, _minChunk, _breakEvery, _useSoftHyphen));
  }

  float _singleLineMinScale = 0.5f;
  int _breakEvery = 1;
  float _maxFontSize = 0;
};
REGISTER_SCRIPT(GlyphAutoSizePreferSingleLineThenHyphenate);

}  // namespace
}  // namespace tessera
