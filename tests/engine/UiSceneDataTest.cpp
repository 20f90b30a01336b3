/*
 * Checks that the UI components can be built from scene data and read back through the component
 * registry. The fixture writes an asset list to a temporary folder, registers the UI types and
 * runs the real loader over JSON text. One large scene verifies loaded values, corrections of
 * out-of-range values, references between objects and bound calls. A second test reads fields by
 * their data names, and a table of faulty components checks the path and reason of each load
 * error.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/SceneLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRegistration.h"
#include "support/SceneFixture.h"
#include "support/UiBuilder.h"

using namespace testing_support;

namespace {

// The first sprite has its own colour and label, so the test can tell them from the image's tint
// and the sprite's name. The second has only a name.
const char* kUiAssets = R"({"sprite": [{"name": "throttleDial", "color": [0.2, 0.4, 0.6], "label": "Throttle"},
                                     {"name": "tick"}]})";

// A world over a content folder holding the sprites above, with the UI types registered.
struct UiData {
    // Order matters here: options(), which runs while w is being initialised, writes into content
    // and fills registry, so both must be constructed already. They are also destroyed after the
    // world, which is given a pointer to the registry.
    TempContent content;
    engine::ComponentRegistry registry;
    World w{options()};
    engine::SceneLoader loader{w.engine()};

    engine::EngineOptions options() {
        content.write("assets.json", kUiAssets);
        engine::registerUi(registry);
        engine::EngineOptions o = World::defaultOptions();
        o.contentDir = content.dir();
        o.registry = &registry;
        return o;
    }
    // Assets are loaded first because the scene's components refer to sprites by name. The steps
    // stop at the first failure, leaving its description in error.
    bool build(const std::string& json, engine::LoadError& error) {
        if (!loader.loadAssets(error)) return false;
        auto doc = engine::SceneLoader::parse(json, "scenes/Hud.json", error);
        return doc && loader.buildScene(*doc, error);
    }
    template <class T> T& on(const char* id) {
        engine::SceneObject* o = w->findObjectByDataId(id);
        EXPECT_NE(nullptr, o) << id;
        T* c = o ? o->component<T>() : nullptr;
        EXPECT_NE(nullptr, c) << id;
        return *c;
    }
};

// Several values are wrong on purpose: alpha 1.5, fillAmount 1.4, a minValue above maxValue,
// fontSize 0 and a text longer than its limit. Vectors appear both as lists and as x/y members.
// The steering slider, the toggle and the name input point to objects defined further down, so
// references cannot be resolved while reading straight through.
const char* kHud = R"({"objects": [
  {"id": "canvas", "components": [
     {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": {"x": 1, "y": 1}, "size": [0, 0]}},
     {"type": "CanvasGroup", "fields": {"alpha": 1.5}}]},
  {"id": "throttle", "parent": "canvas", "components": [
     {"type": "RectTransform", "fields": {"anchoredPosition": [-500, -200], "size": [120, 240], "rotation": 15}},
     {"type": "Image", "fields": {"sprite": "throttleDial", "color": "#ff8000", "type": "Filled",
                                  "fillMethod": "Radial360", "fillAmount": 1.4}}]},
  {"id": "steering", "parent": "canvas", "components": [
     {"type": "RectTransform"},
     {"type": "Slider", "fields": {"minValue": 1, "maxValue": -1, "value": 0,
        "onValueChanged": [{"target": "speed", "component": "Text", "call": "setText", "arg": "moved"}]}}]},
  {"id": "speed", "parent": "canvas", "components": [
     {"type": "RectTransform"}, {"type": "Text", "fields": {"text": "100", "fontSize": 0, "color": [1, 1, 1]}}]},
  {"id": "engineBtn", "parent": "canvas", "components": [
     {"type": "RectTransform"}, {"type": "Image", "enabled": false},
     {"type": "Button", "fields": {"interactable": false,
        "onClick": [{"target": "steering", "component": "Slider", "call": "setValue", "arg": 1}]}}]},
  {"id": "adsToggle", "parent": "canvas", "components": [
     {"type": "RectTransform"}, {"type": "Toggle", "fields": {"isOn": true, "graphic": {"ref": "check"}}}]},
  {"id": "check", "parent": "adsToggle", "components": [
     {"type": "RectTransform"}, {"type": "Image", "enabled": false, "fields": {"sprite": "tick", "raycastTarget": false}}]},
  {"id": "nameInput", "parent": "canvas", "components": [
     {"type": "RectTransform"},
     {"type": "InputField", "fields": {"text": "Player", "characterLimit": 3, "textComponent": {"ref": "nameLabel"}}}]},
  {"id": "nameLabel", "parent": "nameInput", "components": [{"type": "RectTransform"}, {"type": "Text"}]}
]})";

TEST(UiSceneData, AHudBuiltFromDataHoldsWhatItSaysAndCorrectsWhatItCannotHold) {
    UiData d;
    engine::LoadError error;
    ASSERT_TRUE(d.build(kHud, error)) << error.message();
    const auto& log = d.w->log();

    // The authored size is 0 by 0, but the anchors stretch the canvas, so the whole 1280x720
    // screen is expected.
    EXPECT_FLOAT_EQ(1280, d.on<engine::RectTransform>("canvas").rectSize().x);
    EXPECT_FLOAT_EQ(720, d.on<engine::RectTransform>("canvas").rectSize().y);
    EXPECT_FLOAT_EQ(1, d.on<engine::CanvasGroup>("canvas").alpha());
    EXPECT_TRUE(log.contains("CanvasGroup on 'canvas': alpha"));

    auto& throttleRect = d.on<engine::RectTransform>("throttle");
    EXPECT_EQ(engine::Vector2(-500, -200), throttleRect.anchoredPosition);
    EXPECT_FLOAT_EQ(15, throttleRect.rotation);
    auto& throttle = d.on<engine::Image>("throttle");
    EXPECT_EQ("throttleDial", throttle.spriteName());
    ASSERT_TRUE(throttle.sprite);
    EXPECT_EQ("Throttle", throttle.sprite->displayLabel());
    // This is the sprite's own green from the asset list. The next check is the image's tint,
    // where the 80 in #ff8000 is 128 of 255.
    EXPECT_FLOAT_EQ(0.4f, throttle.sprite->color.g);
    EXPECT_FLOAT_EQ(128.0f / 255.0f, throttle.color.g);
    EXPECT_EQ(engine::ImageType::Filled, throttle.type);
    EXPECT_EQ(engine::FillMethod::Radial360, throttle.fillMethod);
    // The authored 1.4 is brought down to 1 and the correction logged, rather than the load being
    // refused.
    EXPECT_FLOAT_EQ(1, throttle.fillAmount());
    EXPECT_TRUE(log.contains("Image on 'throttle': fillAmount"));

    auto& steering = d.on<engine::Slider>("steering");
    // The data gives minValue 1 and maxValue -1; lower() and upper() must return them in ascending
    // order, and the log must mention the field.
    EXPECT_FLOAT_EQ(-1, steering.lower());
    EXPECT_FLOAT_EQ(1, steering.upper());
    EXPECT_TRUE(log.contains("Slider on 'steering': minValue"));

    auto& speed = d.on<engine::Text>("speed");
    // Has to be checked before the button is clicked below, because that click ends up replacing
    // this text.
    EXPECT_EQ("100", speed.text);
    EXPECT_EQ(engine::Text::kDefaultFontSize, speed.fontSize);
    EXPECT_TRUE(log.contains("Text on 'speed': fontSize 0"));

    auto& button = d.on<engine::Button>("engineBtn");
    EXPECT_FALSE(d.on<engine::Image>("engineBtn").enabled());
    EXPECT_FALSE(button.click()) << "authored not interactable";
    // The first click was refused, so the slider still holds its authored 0. Now one click runs
    // the whole chain: the button calls setValue with 1, the value changes, and the slider's own
    // event calls setText with "moved". All targets were given as ids in the data.
    button.interactable = true;
    EXPECT_TRUE(button.click());
    EXPECT_FLOAT_EQ(1, steering.value()) << "the button's bound call moved the slider";
    EXPECT_EQ("moved", speed.text) << "and the slider's bound call ran on its change";

    EXPECT_TRUE(d.on<engine::Toggle>("adsToggle").isOn());
    // The image is authored as disabled, but the toggle that uses it as its graphic is on, so
    // loading must enable it.
    EXPECT_TRUE(d.on<engine::Image>("check").enabled()) << "the mark follows the loaded state";
    EXPECT_EQ("tick", d.on<engine::Image>("check").spriteName());

    // "Player" is cut to the limit of 3, and the label shows the cut text, not the authored one.
    EXPECT_EQ("Pla", d.on<engine::InputField>("nameInput").text());
    EXPECT_EQ("Pla", d.on<engine::Text>("nameLabel").text);
}

TEST(UiSceneData, ReportsReadFieldsUnderTheirSceneDataNames) {
    UiData d;
    const engine::TypeInfo* image = d.registry.find("Image");
    const engine::TypeInfo* rect = d.registry.find("RectTransform");
    ASSERT_TRUE(image && rect);
    for (const char* type : {"Button", "Text", "Slider", "Toggle", "InputField", "CanvasGroup"})
        EXPECT_NE(nullptr, d.registry.find(type)) << type;
    EXPECT_NE(nullptr, d.registry.assetFactory("sprite"));

    // This object is made in code, not loaded, so the registry is tested purely as a reader of
    // live components.
    auto& o = uiObject(d.w.engine(), "bar", UiLayout::at({1, 2}, {30, 40}));
    auto& img = o.addComponent<engine::Image>();
    img.setFillAmount(0.25f);
    img.type = engine::ImageType::Filled;
    // The fill is held as a float but reported as a double. 0.25 is exact in both, so a strict
    // comparison works.
    auto fill = image->field("fillAmount")->value(img);
    ASSERT_TRUE(std::holds_alternative<double>(fill.value));
    EXPECT_DOUBLE_EQ(0.25, std::get<double>(fill.value));
    // An enum field comes back as the name used in scene data, not as a number.
    auto kind = image->field("type")->value(img);
    ASSERT_TRUE(std::holds_alternative<std::string>(kind.value));
    EXPECT_EQ("Filled", std::get<std::string>(kind.value));
    auto size = rect->field("size")->value(*o.component<engine::RectTransform>());
    // A vector field comes back as a list in x, y order, so index 1 is the height, 40.
    ASSERT_TRUE(size.isList);
    ASSERT_EQ(2u, size.list.size());
    EXPECT_DOUBLE_EQ(40, std::get<double>(size.list[1].value));
}

struct BadUi {
    const char* label;
    const char* fields;  // of one Image-and-RectTransform object
    // Leads from the root of the document through the array indices to the faulty field.
    const char* path;
    // Only a part of the expected message, so the rest of its wording may change.
    const char* reason;
};

// Each row holds a single mistake in an otherwise valid component, so that the reported path can
// point to one place only.
const BadUi kBad[] = {
    {"one number for a size", R"({"type": "RectTransform", "fields": {"size": [100]}})", "/objects/0/components/0/fields/size",
     "expected 2 numbers"},
    {"size member missing", R"({"type": "RectTransform", "fields": {"pivot": {"x": 0}}})", "/objects/0/components/0/fields/pivot",
     "missing member \"y\""},
    {"unknown sprite", R"({"type": "Image", "fields": {"sprite": "ghost"}})", "/objects/0/components/0/fields/sprite",
     "missing asset sprite \"ghost\""},
    {"unknown fill method", R"({"type": "Image", "fields": {"fillMethod": "Radial"}})",
     "/objects/0/components/0/fields/fillMethod", "unknown enum name \"Radial\""},
    {"fill as text", R"({"type": "Image", "fields": {"fillAmount": "half"}})", "/objects/0/components/0/fields/fillAmount",
     "expected a number"},
    {"fractional character limit", R"({"type": "InputField", "fields": {"characterLimit": 2.5}})",
     "/objects/0/components/0/fields/characterLimit", "expected a whole number"},
};

void PrintTo(const BadUi& c, std::ostream* os) { *os << c.label; }

class UiSceneDataErrors : public ::testing::TestWithParam<BadUi> {};

TEST_P(UiSceneDataErrors, NameThePathAndTheReason) {
    const BadUi& c = GetParam();
    UiData d;
    engine::LoadError error;
    // The row supplies the only component of the only object, which is why its path starts with
    // /objects/0/components/0. The tail closes the component list, the object, the object list and
    // the root.
    std::string json = std::string(R"({"objects": [{"id": "a", "components": [)") + c.fields + "]}]}";
    EXPECT_FALSE(d.build(json, error));
    EXPECT_EQ(c.path, error.path) << error.message();
    EXPECT_NE(std::string::npos, error.reason.find(c.reason)) << error.reason;
}

INSTANTIATE_TEST_SUITE_P(Cases, UiSceneDataErrors, ::testing::ValuesIn(kBad), [](const auto& info) {
    // GoogleTest accepts only letters, digits and underscores in these names, so "unknown sprite"
    // becomes "unknown_sprite". Labels have to stay unique and free of other punctuation.
    std::string n = info.param.label;
    for (char& ch : n)
        if (ch == ' ') ch = '_';
    return n;
});

}  // namespace
