/*
 * A text field made of a label and a caret, which takes keyboard input while it is the text focus
 * of Input. Typing and deleting go through type, which stores the text, lays the box out by
 * refresh and then calls onChanged; setText does the same without the callback. The focus itself
 * is the only record of whether a box is editing, so starting and ending compare against it.
 */
#include "engine/text/EditBox.h"

#include "engine/actions/Actions.h"
#include "engine/base/Shared.h"
#include "engine/sprites/ColorLayer.h"

namespace engine {
namespace {

constexpr float kPadding = 8;
constexpr float kFontShareOfHeight = 0.6f;
constexpr float kCaretWidth = 2;
constexpr float kBlinkSeconds = 0.5f;
constexpr int kPlaceholderOpacity = 90;

}  // namespace

bool EditBox::init(Size size, NineSlice* background)
{
    setContentSize(size);
    setAnchorPoint(kAnchorCenter);
    if (addChildAt(background, size.center()))
        background->setContentSize(size);
    label_ = addChild(Label::create("", size.height * kFontShareOfHeight));
    caret_ = addChild(ColorLayer::create(kWhite));
    caret_->setVisible(false);
    listenForTaps();
    refresh();
    return true;
}

EditBox::~EditBox()
{
    // Input holds a plain pointer to the focused box, which must not outlive it.
    if (isEditing())
        input().setTextFocus(nullptr);
}

void EditBox::listenForTaps()
{
    TouchListener* listener = addTouchListener();
    listener->onBegan = [this](const Touch& touch) {
        if (isVisibleInTree() && containsWorldPoint(touch.location))
            return true;
        // A touch elsewhere counts as return, so onReturn runs too.
        if (isEditing())
            pressReturn();
        return false;
    };
    listener->onEnded = [this](const Touch& touch) {
        // Editing starts only if the finger also lifts over the box.
        if (containsWorldPoint(touch.location))
            beginEditing();
    };
}

void EditBox::setText(const std::string& text)
{
    text_ = text;
    refresh();
}

void EditBox::setPlaceholder(const std::string& placeholder)
{
    placeholder_ = placeholder;
    refresh();
}

void EditBox::setFontSize(float points)
{
    label_->setFontSize(points);
    refresh();
}

void EditBox::setFontColor(Color color)
{
    label_->setColor(color);
    caret_->setColor(color);
}

void EditBox::setAlignment(Align align)
{
    align_ = align;
    refresh();
}

bool EditBox::isEditing() const
{
    // Null while no Input exists, in which case nothing can be focused.
    const Input* keyboard = sharedIfMade<Input>();
    return keyboard && keyboard->getTextFocus() == this;
}

void EditBox::beginEditing()
{
    if (isEditing())
        return;
    // The other receiver must finish while it still has the focus: an EditBox that had lost it
    // would return early from endEditing and leave its caret blinking.
    if (TextReceiver* other = input().getTextFocus())
        other->pressReturn();
    input().setTextFocus(this);
    caret_->runAction(repeatForever(sequence(show(), delay(kBlinkSeconds), hide(), delay(kBlinkSeconds))));
}

void EditBox::endEditing()
{
    // onExit calls this on idle boxes too, which must not clear the focus of another.
    if (!isEditing())
        return;
    input().setTextFocus(nullptr);
    caret_->stopAllActions();
    caret_->setVisible(false);
}

void EditBox::insertText(std::string_view utf8)
{
    std::u32string letters = decodeUtf8(text_);
    // Control characters such as line feeds are dropped. The limit counts characters, not bytes:
    // with a limit of 5, "abc" plus "defg" gives "abcde".
    for (const char32_t letter : decodeUtf8(utf8))
        if (letter >= ' ' && (maxLength_ <= 0 || std::ssize(letters) < maxLength_))
            letters += letter;
    type(letters);
}

void EditBox::deleteBackward()
{
    const std::u32string letters = decodeUtf8(text_);
    if (!letters.empty())
        type(letters.substr(0, letters.size() - 1));
}

void EditBox::pressReturn()
{
    // Editing ends before the callback, so a handler finds the box idle and may begin editing
    // again.
    endEditing();
    if (onReturn)
        onReturn(text_);
}

void EditBox::type(const std::u32string& text)
{
    setText(encodeUtf8(text));
    if (onChanged)
        onChanged(text_);
}

void EditBox::refresh()
{
    label_->setText(text_.empty() ? placeholder_ : text_);
    label_->setOpacity(text_.empty() ? kPlaceholderOpacity : 255);

    const Size size = getContentSize();
    const float room = std::max(size.width - 2 * kPadding, 0.0f);
    const float width = label_->getContentSize().width;
    // One share serves as anchor and as place in the room: at 0.5 the middles meet, at 1 the text
    // ends at the right padding.
    const float share = static_cast<int>(align_) / 2.0f;
    // Long text shrinks to fit: a box 200 wide has room for 184, so text 230 wide is scaled by
    // 0.8. An empty label has width 0 and never reaches the division.
    label_->setScale(width > room ? room / width : 1);
    label_->setAnchorPoint({share, 0.5f});
    label_->setPosition(kPadding + room * share, size.height / 2);

    // Read only after scale, anchor and position are set, as the caret is placed by it: before a
    // placeholder, but after typed text.
    const Rect shown = label_->getBoundingBox();
    caret_->setContentSize({kCaretWidth, label_->getFontSize()});
    caret_->setPosition(text_.empty() ? shown.left() - kCaretWidth : shown.right(),
                        (size.height - label_->getFontSize()) / 2);
}

void EditBox::describe(NodeFacts& facts) const
{
    facts.text = text_;
    facts.enabled = true;
}

}  // namespace engine
