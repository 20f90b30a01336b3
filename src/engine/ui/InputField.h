#pragma once
// A one-line text entry (the player's name). Text is held in UTF-8 and never exceeds
// the character limit; onEndEdit tells the game the player has finished typing.
#include <string>

#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiControl.h"

namespace engine {

class InputField : public UiControl {
public:
    // Scene-data fields:
    //   text            the entered text (cut to the limit when the field wakes)
    //   characterLimit  most characters (code points) kept; 0 means no limit, negative
    //                   values are treated as 0 (with a warning)
    //   textComponent   optional label that shows the text, kept in step with it
    //   onValueChanged  raised with the new text after every real change
    //   onEndEdit       raised with the text when the player finishes an edit
    int characterLimit = 0;
    Ref<Text> textComponent;
    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;

    static void describe(Describe<InputField>& d);

    void awake() override;

    const std::string& text() const { return text_; }
    // Cut to the limit; raises onValueChanged when the kept text differs from the old one.
    void setText(std::string t);
    void setTextWithoutNotify(std::string t);
    // The player finishing an edit (focus leaves the field): raises onEndEdit with the
    // text, only while the field is interactable; returns whether it acted.
    bool endEdit();
    // The player typing the whole text and finishing: setText then endEdit, both only
    // while the field is interactable.
    bool submit(std::string t);

    // The first `limit` code points of a UTF-8 string (all of it for a limit of 0 or less);
    // never splits a multi-byte character.
    static std::string limitCharacters(std::string s, int limit);

private:
    void showText();

    std::string text_;
};

}  // namespace engine
