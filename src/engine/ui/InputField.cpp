/*
 * Keeps a typed text within its limit and its label in step. Each path that changes the text cuts
 * it, stores it, then shows it; setText alone adds onValueChanged. endEdit and submit stand for
 * the player and obey isInteractable, while the setters work on a locked field too.
 */
#include "engine/ui/InputField.h"

#include "engine/Engine.h"

namespace engine {

void InputField::describe(Describe<InputField>& d) {
    d.inherit<UiControl>();
    d.field("text", &InputField::text_);
    d.field("characterLimit", &InputField::characterLimit);
    d.field("textComponent", &InputField::textComponent);
    d.field("onValueChanged", &InputField::onValueChanged);
    d.field("onEndEdit", &InputField::onEndEdit);
    d.method("setText", &InputField::setText);
}

void InputField::awake() {
    UiControl::awake();
    if (characterLimit < 0) {
        engine().log().warning("InputField on '" + sceneObject().name() + "': characterLimit " +
                               std::to_string(characterLimit) + " is negative; using no limit");
        characterLimit = 0;
    }
    text_ = limitCharacters(std::move(text_), characterLimit);
    showText();
}

std::string InputField::limitCharacters(std::string s, int limit) {
    if (limit <= 0) return s;
    size_t count = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        // UTF-8 continuation bytes look like 10xxxxxx; any other byte begins a code point.
        bool startsCharacter = (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80;
        if (!startsCharacter) continue;
        // One character too many starts here, so the cut falls before it: limit 2 turns the four
        // bytes of "aéb" into the three of "aé".
        if (count == static_cast<size_t>(limit)) {
            s.resize(i);
            return s;
        }
        ++count;
    }
    return s;
}

void InputField::setText(std::string t) {
    std::string kept = limitCharacters(std::move(t), characterLimit);
    // Compared after the cut, so typing past a full limit raises nothing.
    if (kept == text_) return;
    text_ = std::move(kept);
    showText();
    onValueChanged.invoke(text_);
}

void InputField::setTextWithoutNotify(std::string t) {
    text_ = limitCharacters(std::move(t), characterLimit);
    showText();
}

bool InputField::endEdit() {
    if (!isInteractable()) return false;
    // A copy: a listener may change the text while the event runs.
    std::string finished = text_;
    onEndEdit.invoke(finished);
    return true;
}

bool InputField::submit(std::string t) {
    if (!isInteractable()) return false;
    setText(std::move(t));
    // Checks again, as an onValueChanged listener may have locked the field; the new text stays
    // even then.
    return endEdit();
}

void InputField::showText() {
    if (Text* label = textComponent.get()) label->text = text_;
}

}  // namespace engine
