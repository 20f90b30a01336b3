/*
 * Checks how an InputField cuts its text to a character limit and which events it raises. A table
 * exercises limitCharacters() on its own; the other tests drive a field wired to a label and
 * record what its two events deliver. The last test sets fields inside an AwakeBatch, as loaded
 * data would, and looks at the corrected result after the batch has closed.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/ui/InputField.h"
#include "support/UiBuilder.h"
#include "support/World.h"

using namespace testing_support;

namespace {

struct LimitCase {
    const char* name;
    const char* text;
    int limit;
    const char* kept;
};

// The limit counts UTF-8 characters, not bytes: limit 3 keeps four bytes in the first two-byte
// row, and limit 2 keeps five in the four-byte row. When adding rows, remember that a hex escape
// swallows every hex digit after it, so text beginning with a to f cannot follow one directly.
const LimitCase kLimits[] = {
    {"NoLimit", "Locomotive driver", 0, "Locomotive driver"},
    {"NegativeMeansNoLimit", "abc", -3, "abc"},
    {"CutToTheLimit", "Locomotive", 4, "Loco"},
    {"ExactlyTheLimit", "Loco", 4, "Loco"},
    {"TwoByteCharactersCountOnce", "Zo\xc3\xab Zo\xc3\xab", 3, "Zo\xc3\xab"},
    {"NeverSplitsACharacter", "\xc3\xa9\xc3\xa9", 1, "\xc3\xa9"},
    {"FourByteCharacter", "\xf0\x9f\x9a\x82train", 2, "\xf0\x9f\x9a\x82t"},
    {"Empty", "", 5, ""},
};

void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

class UiInputFieldLimit : public ::testing::TestWithParam<LimitCase> {};

TEST_P(UiInputFieldLimit, KeepsWholeCharactersUpToTheLimit) {
    const LimitCase& c = GetParam();
    EXPECT_EQ(std::string(c.kept), engine::InputField::limitCharacters(c.text, c.limit));
}

INSTANTIATE_TEST_SUITE_P(Cases, UiInputFieldLimit, ::testing::ValuesIn(kLimits),
                         [](const auto& info) { return std::string(info.param.name); });

// A name field showing its text on a label, recording both events.
struct FieldRig {
    World w;
    engine::SceneObject& object = uiObject(w.engine(), "name input", UiLayout{});
    engine::Text& label = uiObject(w.engine(), "label", UiLayout{}, &object).addComponent<engine::Text>();
    // makeField() runs before changes and ends are constructed. It may register listeners that
    // will use them later, but must not do anything that raises an event.
    engine::InputField& field = makeField();
    std::vector<std::string> changes, ends;

    engine::InputField& makeField() {
        auto& f = object.addComponent<engine::InputField>();
        f.textComponent = label;
        f.characterLimit = 6;
        f.onValueChanged.addListener([this](const std::string& t) { changes.push_back(t); });
        f.onEndEdit.addListener([this](const std::string& t) { ends.push_back(t); });
        return f;
    }
};

// "Player" fills the limit of 6 exactly and is reported once; setting it again is no change. Only
// "Ann" adds a second entry.
TEST(UiInputField, ReportsChangesOfTheKeptTextOnly) {
    FieldRig r;
    r.field.setText("Player");
    r.field.setText("Player");
    r.field.setText("Player One");  // cut to "Player": no change
    r.field.setText("Ann");
    EXPECT_EQ((std::vector<std::string>{"Player", "Ann"}), r.changes);
    EXPECT_EQ("Ann", r.label.text);
    EXPECT_TRUE(r.ends.empty()) << "setting the text is not finishing an edit";
}

TEST(UiInputField, FinishingAnEditReportsTheTextOnlyWhileInteractable) {
    FieldRig r;
    // The submitted text is cut to 6 characters before it is reported, so "Driver42" arrives as
    // "Driver". Once interactable is false, submit() must leave both the text and the recorded
    // events alone.
    EXPECT_TRUE(r.field.submit("Driver42"));
    EXPECT_EQ(std::vector<std::string>{"Driver"}, r.ends);
    r.field.interactable = false;
    EXPECT_FALSE(r.field.submit("Other"));
    EXPECT_FALSE(r.field.endEdit());
    EXPECT_EQ("Driver", r.field.text());
    EXPECT_EQ(std::vector<std::string>{"Driver"}, r.ends);
}

TEST(UiInputField, SettingWithoutNotifyUpdatesTheLabelSilently) {
    FieldRig r;
    r.field.setTextWithoutNotify("Player");
    EXPECT_EQ("Player", r.label.text);
    EXPECT_TRUE(r.changes.empty());
}

TEST(UiInputField, TextFromDataIsCutAndANegativeLimitIsReportedOnWake) {
    World w;
    engine::InputField* cut = nullptr;
    engine::InputField* unlimited = nullptr;
    {
        // The braces matter: the checks below rely on the batch having closed, with the fields
        // holding their final values. The text was set under limit 3, yet "ab" is expected, so the
        // later limit of 2 has to be applied on wake.
        engine::AwakeBatch batch(w.engine());
        cut = &uiObject(w.engine(), "short", UiLayout{}).addComponent<engine::InputField>();
        cut->characterLimit = 3;
        cut->setTextWithoutNotify("abcdef");
        cut->characterLimit = 2;  // changed after the text was set, as a loader may do
        unlimited = &uiObject(w.engine(), "odd", UiLayout{}).addComponent<engine::InputField>();
        unlimited->characterLimit = -1;
    }
    EXPECT_EQ("ab", cut->text());
    EXPECT_EQ(0, unlimited->characterLimit);
    EXPECT_TRUE(w->log().contains("InputField on 'odd': characterLimit -1"));
}

}  // namespace
