#pragma once

#include "engine/input/Input.h"
#include "engine/sprites/NineSlice.h"
#include "engine/text/Label.h"

namespace engine {

/// One line of text to type into, anchored at its centre. A tap on it starts the editing; return, a tap elsewhere or
/// leaving the stage ends it.
class EditBox : public Node, public TextReceiver {
public:
    /// The background, which may be null, is stretched to the size.
    static EditBox* create(Size size, NineSlice* background) { return make<EditBox>(size, background); }
    bool init(Size size, NineSlice* background);
    ~EditBox() override;

    const std::string& getText() const { return text_; }
    void setText(const std::string& text);
    /// Shown faintly while there is no text.
    void setPlaceholder(const std::string& placeholder);
    /// In characters; 0 is no limit.
    void setMaxLength(int length) { maxLength_ = length; }
    void setFontSize(float points);
    void setFontColor(Color color);
    void setAlignment(Align align);

    bool isEditing() const;
    void beginEditing();
    void endEditing();

    /// After each change by the keyboard.
    std::function<void(const std::string& text)> onChanged;
    /// When the editing ends by return or by a tap elsewhere.
    std::function<void(const std::string& text)> onReturn;

    void insertText(std::string_view utf8) override;
    void deleteBackward() override;
    void pressReturn() override;

    void onExit() override { endEditing(); }
    void describe(NodeFacts& facts) const override;

private:
    void listenForTaps();
    void type(const std::u32string& text);
    void refresh();

    Label* label_ = nullptr;
    Node* caret_ = nullptr;
    std::string text_;
    std::string placeholder_;
    Align align_ = Align::left;
    int maxLength_ = 0;
};

}  // namespace engine
