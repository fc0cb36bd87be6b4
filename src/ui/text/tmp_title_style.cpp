/*
 * Styles a title label by rewriting its text with rich-text tags and by stacking copies of the
 * label above it, one per layer style plus one for the shine. OnEnable hooks the label's
 * pre-render event and calls Refresh, which installs a text processor and rebuilds the copies.
 * LateUpdate then resyncs them when the layout hash changes or the label has rendered again. Label
 * and copies hold the same raw text, and each has a Processor that calls back into Process. Update
 * drives the shine, writing progress and geometry to one material instance.
 */
#include "ui/text/tmp_title_style.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/text/culture.h"
#include "engine/text/custom_number_format.h"
#include "engine/text/font_material.h"
#include "engine/text/label_layout.h"
#include "engine/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "ui/text/curved_text.h"
#include "ui/text/shine_shader_properties.h"

namespace game {

namespace {

// Marks the generated children. DestroyLayers finds them by this prefix, so an authored child
// whose name starts with it would be destroyed too.
constexpr std::string_view kLayerPrefix = "~TitleLayer";

bool Approximately(float a, float b) {
    return engine::Mathf::Approximately(a, b);
}

// The characters are listed explicitly, so the result does not depend on the C locale.
bool IsWhiteSpace(char32_t c) {
    return c == U' ' || (c >= U'\t' && c <= U'\r') || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

// ASCII letters and digits, and beyond ASCII everything but spaces, punctuation blocks and the two
// arithmetic signs of Latin-1 (titles are words; symbols outside these ranges are rare in them).
bool IsLetterOrDigit(char32_t c) {
    if (c < 0x80) return (c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
    if (c < 0xC0 || c == 0xD7 || c == 0xF7 || IsWhiteSpace(c)) return false;
    return !(c >= 0x2000 && c <= 0x206F) && !(c >= 0x3000 && c <= 0x303F);
}

char32_t Lower(char32_t c) {
    return c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c;
}

// Only the text is lowered, so word must be given in lower case; an upper-case ASCII letter in it
// would never match.
bool MatchesAt(std::u32string_view text, size_t at, std::u32string_view word) {
    if (at + word.size() > text.size()) return false;
    for (size_t i = 0; i < word.size(); ++i) {
        if (Lower(text[at + i]) != word[i]) return false;
    }
    return true;
}

bool ContainsIgnoringCase(std::u32string_view text, std::u32string_view word) {
    for (size_t at = 0; at + word.size() <= text.size(); ++at) {
        if (MatchesAt(text, at, word)) return true;
    }
    return false;
}

void Append(std::u32string& out, std::string_view ascii) {
    out.append(ascii.begin(), ascii.end());
}

// Writes at most three decimals with the invariant culture, so a tag gets "1.25" even where the
// user's culture has a decimal comma.
void AppendNum(std::u32string& out, float value) {
    Append(out, engine::FormatCustomNumber(engine::DecimalDigits::Shortest(value), "0.###",
                                           engine::Culture::Invariant()));
}

// Writes six hex digits; the colour's alpha is dropped.
void AppendRgb(std::u32string& out, engine::Vector4 color) {
    const engine::Color32 bytes = engine::Color32::From(color);
    constexpr char kDigits[] = "0123456789ABCDEF";
    for (const uint8_t channel : {bytes.r, bytes.g, bytes.b}) {
        out.push_back(static_cast<char32_t>(kDigits[channel >> 4]));
        out.push_back(static_cast<char32_t>(kDigits[channel & 0xF]));
    }
}

// For every index, the first index at or after it holding c (text.size() for none); one pass from the end.
std::vector<size_t> NextIndexOf(std::u32string_view text, char32_t c) {
    // The extra last element lets callers look up index text.size(). For "a>b" and ">" the result
    // is 1, 1, 3, 3, where 3 means none.
    std::vector<size_t> next(text.size() + 1, text.size());
    for (size_t i = text.size(); i-- > 0;) next[i] = text[i] == c ? i : next[i + 1];
    return next;
}

uint32_t Mix(uint32_t hash, const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 16777619u;
    return hash;
}

template <class T>
uint32_t MixValue(uint32_t hash, const T& value) {
    // Hashes the raw bytes of the value, so T should have no padding, whose contents are not
    // defined. A pointer is hashed by address, not by what it points to.
    return Mix(hash, &value, sizeof(value));
}

}  // namespace

// Adds " tint=1" to each gradient tag typed into the text, so that gradient="Gold" becomes
// gradient="Gold" tint=1. Everything else is copied as it is. The lookup tables are filled in one
// backward pass each, which keeps the work linear even for a line full of unclosed tags.
std::u32string TintHandWrittenGradients(std::u32string_view line) {
    constexpr std::u32string_view kOpen = U"<gradient=";
    std::u32string out;
    out.reserve(line.size() + 16);
    const std::vector<size_t> nextClose = NextIndexOf(line, U'>');
    const std::vector<size_t> nextQuote = NextIndexOf(line, U'"');
    // Where each run of name characters (neither white space, ">" nor a quote) starting at an index ends.
    std::vector<size_t> runEnd(line.size() + 1, line.size());
    for (size_t i = line.size(); i-- > 0;) {
        const char32_t c = line[i];
        runEnd[i] = IsWhiteSpace(c) || c == U'>' || c == U'"' ? i : runEnd[i + 1];
    }
    size_t at = 0;
    while (at < line.size()) {
        if (line[at] != U'<' || !MatchesAt(line, at, kOpen)) {
            out.push_back(line[at++]);
            continue;
        }
        const size_t nameBegin = at + kOpen.size();
        size_t nameEnd = nameBegin;
        if (nameBegin < line.size() && line[nameBegin] == U'"') {
            // nameBegin + 1 is at most line.size(), which the tables cover. The name keeps its
            // quotes; without a closing quote nameEnd stays at nameBegin, which marks the tag as
            // unusable.
            const size_t quote = nextQuote[nameBegin + 1];
            nameEnd = quote < line.size() ? quote + 1 : nameBegin;
        } else {
            nameEnd = runEnd[nameBegin];
        }
        // The search for ">" starts after the name, so a ">" inside a quoted name does not end the
        // tag.
        const size_t close = nameEnd > nameBegin ? nextClose[nameEnd] : line.size();
        // No name or no closing ">": this is not a tag. Just the "<" is copied and scanning
        // resumes at the next character, so a proper tag further on is still found.
        if (close >= line.size()) {
            out.push_back(line[at++]);
            continue;
        }
        const std::u32string_view name = line.substr(nameBegin, nameEnd - nameBegin);
        const std::u32string_view rest = line.substr(nameEnd, close - nameEnd);
        // A tag that mentions tint after its name is left as written, whatever value it gives.
        if (ContainsIgnoringCase(rest, U"tint")) {
            out.append(line.substr(at, close + 1 - at));
        } else {
            out.append(kOpen).append(name).append(rest).append(U" tint=1>");
        }
        at = close + 1;
    }
    return out;
}

std::string TMPTitleStyle::Processor::PreprocessText(const std::string& text) {
    // The owner is held by a reference that can turn null; a label that outlives its style then
    // shows its plain text.
    const TMPTitleStyle* owner = owner_.Get();
    return owner != nullptr ? owner->Process(text, gradient_) : text;
}

std::vector<std::u32string> TMPTitleStyle::SplitLines(std::u32string_view text) const {
    std::vector<std::u32string> lines;
    // Explicit line breaks take precedence over the automatic split. Carriage returns are dropped,
    // and a trailing break yields a last, empty line: "A\n" gives "A" and "".
    if (text.find(U'\n') != std::u32string_view::npos) {
        std::u32string current;
        for (const char32_t c : text) {
            if (c == U'\r') continue;
            if (c == U'\n') {
                lines.push_back(std::move(current));
                current.clear();
            } else {
                current.push_back(c);
            }
        }
        lines.push_back(std::move(current));
        return lines;
    }
    if (_splitIntoTwoLines) {
        // Splits at the space nearest the middle, and the space itself is dropped. The strict
        // comparison keeps the earlier one on a tie: "Big Win Now" has length 11 and middle 5, its
        // spaces at 3 and 7 are both 2 away, so the lines are "Big" and "Win Now". Text without a
        // space stays on one line.
        const size_t middle = text.size() / 2;
        size_t best = std::u32string_view::npos;
        size_t bestDistance = 0;
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] != U' ') continue;
            const size_t distance = i > middle ? i - middle : middle - i;
            if (best == std::u32string_view::npos || distance < bestDistance) {
                best = i;
                bestDistance = distance;
            }
        }
        if (best != std::u32string_view::npos) {
            lines.emplace_back(text.substr(0, best));
            lines.emplace_back(text.substr(best + 1));
            return lines;
        }
    }
    lines.emplace_back(text);
    return lines;
}

const LineStyle& TMPTitleStyle::StyleFor(size_t line) const {
    // Static because the method returns a reference, which must outlive the call.
    static const LineStyle kNone;
    if (_lines.empty()) return kNone;
    // Lines beyond the last style reuse it, so a single style covers a title of any length.
    return _lines[std::min(line, _lines.size() - 1)];
}

std::string TMPTitleStyle::Process(std::string_view text, bool gradient) const {
    // Empty text stays empty instead of becoming a string of bare tags.
    if (text.empty()) return std::string(text);
    const std::u32string decoded = engine::DecodeUtf8(text);
    const std::vector<std::u32string> lines = SplitLines(decoded);
    std::u32string out;
    out.reserve(8 * decoded.size());
    // A line height of 0 or less counts as unset and 100 is the normal height; both leave the tag
    // out. The same conditions decide on the closing tags below, so the pairs stay matched.
    const bool lineHeight = _lineHeight > 0 && !Approximately(_lineHeight, 100);
    const bool spacing = !Approximately(_charSpacing, 0);
    if (lineHeight) {
        Append(out, "<line-height=");
        AppendNum(out, _lineHeight);
        Append(out, "%>");
    }
    if (spacing) {
        Append(out, "<cspace=");
        AppendNum(out, _charSpacing);
        Append(out, "em>");
    }
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) out.push_back(U'\n');
        AppendLine(out, lines[i], StyleFor(i), gradient);
    }
    if (spacing) Append(out, "</cspace>");
    if (lineHeight) Append(out, "</line-height>");
    return engine::EncodeUtf8(out);
}

// Wraps one line in its tags, nested as indent, colour, gradient, icons and size, and closes them
// in reverse order. With gradient false the line is drawn in the style's back tint, and its
// gradients, both the style's and those typed into the text, are tinted by it.
void TMPTitleStyle::AppendLine(std::u32string& out, std::u32string_view line, const LineStyle& style,
                               bool gradient) const {
    const bool indent = !Approximately(style.offsetX, 0);
    if (indent) {
        Append(out, "<indent=");
        AppendNum(out, style.offsetX * 2);
        Append(out, ">");
    }
    const bool hasGradient = !style.gradient.empty();
    // Backs the view that line is pointed at below, so it has to live until AppendScaled has read
    // it.
    std::u32string tinted;
    if (gradient) {
        if (hasGradient) Append(out, "<gradient=\"" + style.gradient + "\">");
    } else {
        Append(out, "<color=#");
        AppendRgb(out, style.backTint);
        Append(out, ">");
        if (hasGradient) Append(out, "<gradient=\"" + style.gradient + "\" tint=1>");
        if (ContainsIgnoringCase(line, U"<gradient")) {
            tinted = TintHandWrittenGradients(line);
            line = tinted;
        }
    }
    const float scale = style.lineScale > 0 ? style.lineScale : 100.0f;
    const bool scaling = !Approximately(scale, 100);
    // The icons stand outside the line's size tag and bring their own, so iconScale is not
    // multiplied by lineScale.
    AppendIcon(out, style.iconLeft, style, gradient, false);
    if (scaling) {
        Append(out, "<size=");
        AppendNum(out, scale);
        Append(out, "%>");
    }
    AppendScaled(out, line, style, scale);
    if (scaling) Append(out, "</size>");
    AppendIcon(out, style.iconRight, style, gradient, true);
    if (hasGradient) Append(out, "</gradient>");
    if (!gradient) Append(out, "</color>");
    if (indent) Append(out, "</indent>");
}

// Both icons put the gap on the side that faces the text: after the left icon, before the right
// one.
void TMPTitleStyle::AppendIcon(std::u32string& out, const std::string& name, const LineStyle& style,
                               bool gradient, bool right) const {
    if (name.empty()) return;
    const bool gap = !Approximately(style.iconGap, 0);
    const auto appendGap = [&] {
        Append(out, "<space=");
        AppendNum(out, style.iconGap);
        Append(out, "em>");
    };
    if (right && gap) appendGap();
    Append(out, "<size=");
    AppendNum(out, style.iconScale > 0 ? style.iconScale : 100.0f);
    Append(out, "%><voffset=");
    AppendNum(out, style.iconVOffset);
    Append(out, "em><sprite name=\"");
    out.append(engine::DecodeUtf8(name));
    Append(out, "\"");
    // A copy without gradient still contains the icon, at zero alpha. Leaving it out would take
    // its width from the line, and the letters would no longer sit over those of the other layers.
    if (!gradient) Append(out, " color=#FFFFFF00");
    Append(out, "></voffset></size>");
    if (!right && gap) appendGap();
}

// Searches from the back, so the last matching entry wins, and returns 0 for none. A "to" below 1
// means the single letter "from": given 1 to 3 at 120 and then 2 to 0 at 150, letter 2 gets 150
// and letter 3 gets 120.
float TMPTitleStyle::RangeScale(const LineStyle& style, int32_t letter) {
    for (auto entry = style.charScales.rbegin(); entry != style.charScales.rend(); ++entry) {
        const int32_t last = entry->to < 1 ? entry->from : entry->to;
        if (entry->scale > 0 && entry->from <= letter && letter <= last) return entry->scale;
    }
    return 0;
}

// Puts a size tag around each letter that has its own scale. Letters are numbered from 1 within
// the line; spaces, punctuation and tags do not count. A range scale takes precedence over the
// first-letter scale.
void TMPTitleStyle::AppendScaled(std::u32string& out, std::u32string_view line, const LineStyle& style,
                                 float lineScale) const {
    const bool firstLetter = style.firstLetterScale > 0 && !Approximately(style.firstLetterScale, 100);
    if (!firstLetter && style.charScales.empty()) {
        out.append(line);
        return;
    }
    const std::vector<size_t> nextClose = NextIndexOf(line, U'>');
    bool wordStart = true;
    int32_t letters = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        const char32_t c = line[i];
        // A complete tag is copied whole, so its letters are neither counted nor scaled, and it
        // leaves wordStart as it was. A "<" with no ">" after it falls through and is treated as
        // ordinary punctuation.
        if (c == U'<' && nextClose[i] < line.size()) {
            out.append(line.substr(i, nextClose[i] + 1 - i));
            i = nextClose[i];
        } else if (IsWhiteSpace(c)) {
            out.push_back(c);
            wordStart = true;
        } else if (IsLetterOrDigit(c)) {
            ++letters;
            float scale = RangeScale(style, letters);
            if (scale <= 0 && firstLetter && wordStart) scale = style.firstLetterScale;
            if (scale > 0) {
                Append(out, "<size=");
                // The tag carries the line's scale as well: a letter at 150 in a line at 80 is
                // written as 120.
                AppendNum(out, scale * lineScale / 100.0f);
                Append(out, "%>");
                out.push_back(c);
                Append(out, "</size>");
            } else {
                out.push_back(c);
            }
            wordStart = false;
        } else {
            out.push_back(c);
            // Punctuation uses up the start of a word. This keeps the "t" of "don't" at normal
            // size, and it also means that in "(win)" the "w" is not enlarged.
            wordStart = false;
        }
    }
}

engine::Text* TMPTitleStyle::Tmp() {
    // A failed lookup is remembered too, so a label added after the first call is not picked up.
    if (!tmpLookedUp_) {
        tmpLookedUp_ = true;
        tmp_ = gameObject()->GetComponent<engine::Text>();
    }
    return tmp_.Get();
}

std::shared_ptr<const engine::Shader> TMPTitleStyle::ShineShader() {
    // An assigned shader wins. The lookup by name happens once and its failure is kept, so the
    // shader has to be registered before the first call that gets here.
    if (_shineShader) return _shineShader;
    if (!shineShaderLookedUp_) {
        shineShaderLookedUp_ = true;
        foundShineShader_ = engine::Shader::Find(engine::font_material::kShineShaderName);
    }
    return foundShineShader_;
}

bool TMPTitleStyle::ShineActive() {
    return _shine.enabled && ShineShader() != nullptr;
}

void TMPTitleStyle::OnEnable() {
    engine::Text* label = Tmp();
    if (label == nullptr) return;
    // Keeps a second enable from connecting the handler twice.
    if (!preRender_.Connected())
        preRender_ = label->onPreRender.Connect(
            engine::Delegate<engine::Text&>::Bind<&TMPTitleStyle::OnMainPreRender>(this));
    // Refresh has to come before PlayShine, because it creates the material that the starting
    // progress is written to.
    Refresh();
    if (ShineActive() && _shine.playOnEnable) PlayShine();
}

// Takes back what OnEnable set up: without the processor the label shows its raw text again, and
// the generated children are destroyed.
void TMPTitleStyle::OnDisable() {
    StopShine();
    preRender_.Disconnect();
    if (engine::Text* label = Tmp()) label->SetTextPreprocessor(nullptr);
    DestroyLayers();
}

void TMPTitleStyle::Refresh() {
    engine::Text* label = Tmp();
    if (label == nullptr) return;
    if (_iconSpriteAsset && label->spriteAsset() != _iconSpriteAsset) label->SetSpriteAsset(_iconSpriteAsset);
    // The gradient flag is handed over when the Processor is built, so a change of
    // _mainLayerUsesGradient takes effect through a new one, here.
    label->SetTextPreprocessor(std::make_shared<Processor>(this, _mainLayerUsesGradient));
    RebuildLayers();
}

void TMPTitleStyle::DestroyLayers() {
    if (shineMaterial_) shineMaterial_->Destroy();
    shineMaterial_.reset();
    layerLabels_.clear();
    engine::Text* label = Tmp();
    if (label == nullptr) return;
    engine::Transform* parent = label->gameObject()->transform();
    // Goes through the children instead of layerLabels_, so it also catches layers this instance
    // did not record, such as those copied along with the title's object. The index moves on after
    // each Destroy, which relies on the child staying in the parent's list during the loop.
    for (int i = 0; i < parent->childCount(); ++i) {
        engine::GameObject* child = parent->GetChild(i)->gameObject();
        if (!child->name().starts_with(kLayerPrefix)) continue;
        // Hides the layer at once, without waiting for its destruction.
        child->SetActive(false);
        engine::Destroy(child);
    }
}

// Creates the copies in the order of _layersAbove with the shine last, so the index in
// layerLabels_ equals the index of the style. SyncLayers depends on this match: after adding or
// removing styles, call Refresh before the next sync.
void TMPTitleStyle::RebuildLayers() {
    DestroyLayers();
    engine::Text* label = Tmp();
    if (label == nullptr) return;
    const bool shine = ShineActive();
    const size_t count = _layersAbove.size() + (shine ? 1 : 0);
    for (size_t k = 0; k < count; ++k) {
        const bool isShine = k == _layersAbove.size();
        std::string name(kLayerPrefix);
        name += isShine ? std::string("Shine") : std::to_string(k);
        engine::GameObject* object = engine::GameObject::Create(std::move(name));
        object->AddComponent<engine::RectTransform>();
        object->SetLayer(label->gameObject()->layer());
        object->SetParent(label->gameObject(), false);
        auto* copy = object->AddComponent<engine::Text>();
        copy->SetRaycastTarget(false);
        // The shine's index is one past the last style; testing isShine first keeps it from being
        // used on _layersAbove.
        copy->SetTextPreprocessor(std::make_shared<Processor>(this, isShine || _layersAbove[k].useGradient));
        layerLabels_.emplace_back(copy);
    }
    // Must precede SyncLayers, which assigns this material to the shine copy.
    if (shine) CreateShineInstance();
    SyncLayers();
}

// Scales layer offsets with the size actually drawn: with a reference size of 100 and text drawn
// at 50, an offset of 4 becomes 2. A reference size of 0 or less turns the scaling off.
float TMPTitleStyle::OffsetScale() {
    engine::Text* label = Tmp();
    if (label == nullptr || _offsetReferenceSize <= 0) return 1.0f;
    return label->drawnFontSize() / _offsetReferenceSize;
}

// Picks the layer the shine should follow: the topmost one with both a material and the gradient,
// else simply the topmost. Returns null when there are no layers, and the label itself then serves
// as the face.
const LayerStyle* TMPTitleStyle::FaceLayer() const {
    if (_layersAbove.empty()) return nullptr;
    for (auto layer = _layersAbove.rbegin(); layer != _layersAbove.rend(); ++layer) {
        if (layer->material && layer->useGradient) return &*layer;
    }
    return &_layersAbove.back();
}

std::shared_ptr<const engine::Material> TMPTitleStyle::FaceMaterial() {
    const LayerStyle* face = FaceLayer();
    if (face != nullptr && face->material) return face->material;
    engine::Text* label = Tmp();
    return label != nullptr ? label->fontSharedMaterial() : nullptr;
}

engine::Vector2 TMPTitleStyle::FaceOffset() const {
    const LayerStyle* face = FaceLayer();
    return face != nullptr ? face->offset : engine::Vector2{0.0f};
}

// Brings every copy in line with the label's current state. It writes raw settings and text; each
// copy's own Processor adds the tags for its layer.
void TMPTitleStyle::SyncLayers() {
    engine::Text* label = Tmp();
    if (label == nullptr) return;
    const float scale = OffsetScale();
    const engine::RectTransform* labelRect = label->rectTransform();
    for (size_t k = 0; k < layerLabels_.size(); ++k) {
        engine::Text* copy = layerLabels_[k].Get();
        if (copy == nullptr) continue;
        const bool isShine = k == _layersAbove.size();
        const LayerStyle* style = isShine ? nullptr : &_layersAbove[k];
        if (engine::RectTransform* rect = copy->rectTransform()) {
            const engine::Vector2 offset = scale * (isShine ? FaceOffset() : style->offset);
            // Anchors at the label's corners with equal offsets on both sides give the copy the
            // label's size, merely shifted. An offset of (2, -2) moves it by that much without
            // stretching it.
            rect->SetAnchorMin({0, 0});
            rect->SetAnchorMax({1, 1});
            if (labelRect != nullptr) rect->SetPivot(labelRect->pivot());
            rect->SetOffsetMin(offset);
            rect->SetOffsetMax(offset);
        }
        copy->SetFont(label->font());
        if (_iconSpriteAsset && copy->spriteAsset() != _iconSpriteAsset)
            copy->SetSpriteAsset(_iconSpriteAsset);
        std::shared_ptr<const engine::Material> material = isShine ? shineMaterial_ : style->material;
        // A layer without a material of its own draws with the label's.
        if (!material) material = label->fontSharedMaterial();
        if (copy->fontSharedMaterial() != material) copy->SetFontSharedMaterial(std::move(material));
        // The copy takes the size the label ended up with. Sizing itself could give a different
        // result, and the layers would no longer line up.
        copy->SetEnableAutoSizing(false);
        copy->SetFontSize(label->drawnFontSize());
        copy->SetFontStyle(label->fontStyle());
        copy->SetAlignment(label->alignment());
        copy->SetCharacterSpacing(label->characterSpacing());
        copy->SetWordSpacing(label->wordSpacing());
        copy->SetLineSpacing(label->lineSpacing());
        copy->SetParagraphSpacing(label->paragraphSpacing());
        copy->SetWrap(label->wrap());
        copy->SetOverflowMode(label->overflowMode());
        copy->SetRichText(label->richText());
        copy->SetParseCtrlCharacters(label->parseCtrlCharacters());
        copy->SetEnableKerning(label->enableKerning());
        copy->SetExtraPadding(label->extraPadding());
        copy->SetIsOrthographic(label->isOrthographic());
        copy->SetMargin(label->margin());
        copy->SetMaskable(label->maskable());
        copy->SetColor(isShine ? engine::Vector4{1.0f} : style->color);
        copy->SetText(label->text());
        SyncCurve(*copy);
    }
    // The label's box may have moved or changed size, and the shine is placed by that box.
    PushShineGeometry();
}

void TMPTitleStyle::SyncCurve(engine::Text& copy) const {
    const auto* source = gameObject()->GetComponent<CurvedText>();
    auto* target = copy.gameObject()->GetComponent<CurvedText>();
    if (source == nullptr) {
        // The component is switched off, not removed, so it can be reused if the label is curved
        // again.
        if (target != nullptr) target->SetEnabled(false);
        return;
    }
    if (target == nullptr) target = copy.gameObject()->AddComponent<CurvedText>();
    target->SetEnabled(source->enabled());
    target->SetArcAngle(source->ArcAngle());
    target->SetCurvePivot(source->CurvePivot());
    target->SetSpan(source->Span());
    target->SetMode(source->Mode());
}

// Requires ShineActive, as the shader is used without a check. The face's properties are copied
// first; done later, the copy could overwrite the shine values set below.
void TMPTitleStyle::CreateShineInstance() {
    shineMaterial_ = std::make_shared<engine::Material>(ShineShader(), "TMPTitleShine (Instance)");
    if (const std::shared_ptr<const engine::Material> face = FaceMaterial())
        shineMaterial_->CopyPropertiesFromMaterial(*face);
    shineMaterial_->SetColor(kShineColor, _shine.color);
    shineMaterial_->SetFloat(kShineWidth, _shine.width);
    shineMaterial_->SetFloat(kShineSoftness, _shine.softness);
    shineMaterial_->SetFloat(kShineAngle, _shine.angle);
    shineMaterial_->SetFloat(kShineIntensity, _shine.intensity);
    shineMaterial_->SetFloat(kShineProgress, 0.0f);
}

// Gives the shader the box to sweep, in the canvas's local space. The four corners are converted
// one by one and enclosed, because a rotated label is not aligned with the canvas. Corners
// spanning (-50, 10) to (150, 50) give centre (50, 30) and size (200, 40).
void TMPTitleStyle::PushShineGeometry() {
    engine::Text* label = Tmp();
    if (!shineMaterial_ || label == nullptr) return;
    const auto* canvas = label->gameObject()->GetComponentInParent<engine::Canvas>();
    const engine::RectTransform* labelRect = label->rectTransform();
    const engine::RectTransform* canvasRect =
        canvas != nullptr ? canvas->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    if (canvasRect == nullptr || labelRect == nullptr) return;
    engine::Vector2 centre = labelRect->rect().center();
    engine::Vector2 half = labelRect->rect().size() / 2.0f;
    // The bounds of the text fit closer than the rectangle, which serves only while the label has
    // no characters.
    if (label->characterCount() > 0) {
        const engine::Bounds bounds = label->textBounds();
        centre = engine::Vector2{bounds.center};
        half = engine::Vector2{bounds.extents};
    }
    engine::Vector2 low{std::numeric_limits<float>::max()};
    engine::Vector2 high{std::numeric_limits<float>::lowest()};
    for (const engine::Vector2 corner : {centre - half, centre + engine::Vector2{-half.x, half.y},
                                         centre + half, centre + engine::Vector2{half.x, -half.y}}) {
        const std::optional<engine::Vector2> inCanvas =
            canvasRect->ScreenPointToLocal(labelRect->LocalPointToScreen(corner));
        // If a corner cannot be converted, the material keeps the box from the last successful
        // call.
        if (!inCanvas) return;
        low = glm::min(low, *inCanvas);
        high = glm::max(high, *inCanvas);
    }
    const engine::Vector2 boxCentre = (low + high) / 2.0f;
    shineMaterial_->SetVector(kShineCenter, {boxCentre.x, boxCentre.y, 0, 0});
    shineMaterial_->SetVector(kShineSize, {high.x - low.x, high.y - low.y, 0, 0});
}

ShineCycle::Timing TMPTitleStyle::ShineTiming() const {
    return {_shine.loop, _shine.startDelay, _shine.duration, _shine.interval, &_shine.curve};
}

void TMPTitleStyle::PlayShine() {
    if (!ShineActive()) return;
    shine_.Play(ShineTiming());
    SetShineProgress(0);
}

void TMPTitleStyle::StopShine() {
    shine_.Stop();
    // Clears the progress on the material too, as TickShine writes nothing more once the cycle has
    // stopped.
    SetShineProgress(0);
}

void TMPTitleStyle::SetShineProgress(float progress) {
    if (shineMaterial_) shineMaterial_->SetFloat(kShineProgress, progress);
}

void TMPTitleStyle::TickShine(float dt) {
    // Without a material the timer stands still, so the cycle resumes where it was once a material
    // exists.
    if (!shine_.playing() || !shineMaterial_) return;
    if (!shine_.Tick(dt, ShineTiming())) return;
    // The box is refreshed on each frame of a sweep, so the band follows a label that is moving.
    // Between sweeps just the progress is written, and it is 0.
    if (shine_.sweeping()) PushShineGeometry();
    SetShineProgress(shine_.progress());
}

void TMPTitleStyle::Update() {
    TickShine(_shine.useUnscaledTime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime());
}

// Condenses the label properties whose change calls for a resync. Other settings, such as margin
// or wrapping, are not part of it and reach the copies when the label renders again or Refresh
// runs.
uint32_t TMPTitleStyle::LayoutHash() {
    engine::Text* label = Tmp();
    uint32_t hash = 2166136261u;
    if (label == nullptr) return hash;
    hash = Mix(hash, label->text().data(), label->text().size());
    hash = MixValue(hash, label->fontSize());
    const engine::RectTransform* rect = label->rectTransform();
    hash = MixValue(hash, rect != nullptr ? rect->rect().size() : engine::Vector2{0.0f});
    hash = MixValue(hash, label->font().get());
    hash = MixValue(hash, label->alignment());
    hash = MixValue(hash, label->lineSpacing());
    return MixValue(hash, label->color());
}

void TMPTitleStyle::LateUpdate() {
    if (layerLabels_.empty()) return;
    const uint32_t hash = LayoutHash();
    // Either signal is enough. The hash notices a changed property, while the flag covers a new
    // render that left the hashed values as they were.
    if (hash == lastLayoutHash_ && !mainRerendered_) return;
    mainRerendered_ = false;
    lastLayoutHash_ = hash;
    SyncLayers();
}

void TMPTitleStyle::OnMainPreRender(engine::Text& /*label*/) {
    // Just sets a flag; the copies are changed later, in LateUpdate, and not from within the
    // label's render event.
    mainRerendered_ = true;
}

}  // namespace game
