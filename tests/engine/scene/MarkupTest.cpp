/*
 * Loads scenes from markup and checks how attributes, ids, styles, included files and parameters
 * reach the components. Gauge binds one of each kind of attribute and Tally counts its hooks,
 * while the fixture mounts a folder with the style and the two files that the scenes include. The
 * failing cases check both the message and that no object stays in the world.
 */
#include "engine/assets/Assets.h"
#include "engine/scene/Binder.h"
#include "support/EngineTest.h"

namespace test {
namespace {

using namespace engine;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

struct Gauge : Component {
    enum class Kind { Plain, Radial };

    // The needle is required, and a Gauge without one fails to load; pips may match nothing.
    // Operation offers a name that handlers such as onFull can call.
    void Bind(Binder& scene) override {
        scene.Value("speed", speed);
        scene.Value("kind", kind);
        scene.Field("needle", needle);
        scene.OptionalField("pip", pips);
        scene.Operation("Bump", {this, [this] { ++speed; }});
        scene.Handlers("onFull", onFull);
    }

    float speed = 0;
    Kind kind = Kind::Plain;
    Ref<Object> needle;
    std::vector<Ref<Object>> pips;
    Event<> onFull;
};
REGISTER_COMPONENT(Gauge);

/// Counts what happens to all of its kind.
struct Tally : Component {
    void Bind(Binder&) override { ++binds; }
    void OnCreate() override { ++creates; }

    // Shared by all instances and kept between tests, so a test sets them to zero before counting.
    static inline int binds = 0;
    static inline int creates = 0;
};
REGISTER_COMPONENT(Tally);

class Markup : public EngineTest {
protected:
    Markup() {
        Assets::Mount(folder.Path());
        // The style holds an attribute that Gauge does not bind, and this is accepted. On an
        // element, an unknown attribute such as "postion" is an error.
        folder.Write("styles/test.xml",
                     R"(<Styles><Style name="test-fast" speed="9" kind="Radial" unused="1"/></Styles>)");
        folder.Write("loop.xml", R"(<Object><Use file="loop"/></Object>)");
        // The parameter gives two pips unless the Use says otherwise, and the Slot takes the
        // children written inside the Use. Numbering starts at 1, so three pips end with "pip3".
        folder.Write("gauge.xml", R"(
            <Object component="Gauge" style="test-fast">
              <Param name="pips" default="2"/>
              <Object id="needle"><Slot/></Object>
              <Repeat count="${pips}"><Object id="pip" name="pip${n}"/></Repeat>
            </Object>)");
    }
};

TEST_F(Markup, IncludedFilesKeepTheirIdsAndTakeParametersAndStyles) {
    // Three gauges each look for "needle", and each finds the one of its own file. The outer
    // handlers reach inward by the id of the Use.
    const Object& scene = Load(R"(
        <Object component="Gauge" onFull="left.Bump Bump right/needle.Hide">
          <Use file="gauge" id="left" pips="3" speed="4"/>
          <Use file="gauge" id="right"><Object name="hand"/></Use>
          <Object id="needle" name="own"/>
        </Object>)");
    const auto gauges = scene.GetAllInChildren<Gauge>();
    ASSERT_EQ(gauges.size(), 3u);
    EXPECT_EQ(gauges[0]->needle->Name(), "own");
    EXPECT_EQ(gauges[1]->pips.back()->Name(), "pip3");
    EXPECT_EQ(gauges[2]->pips.size(), 2u);
    EXPECT_EQ(gauges[2]->needle->Child(0).Name(), "hand");
    EXPECT_EQ(gauges[2]->kind, Gauge::Kind::Radial);

    gauges[0]->onFull.Raise();
    // The outer gauge goes from 0 to 1. The left one has speed 4, which wins over the style's 9,
    // and is bumped to 5. The right one keeps 9, as only its needle is hidden.
    EXPECT_THAT((std::vector{gauges[0]->speed, gauges[1]->speed, gauges[2]->speed}), ElementsAre(1, 5, 9));
    EXPECT_FALSE(gauges[2]->needle->IsActive());
}

TEST_F(Markup, MistakesNameTheFileAndLineAndLeaveNothingBehind) {
    const std::pair<const char*, const char*> cases[] = {
        {"<Object id='a>", "text:"},
        {"<Gizmo/>", "text:2: there is no component or element \"Gizmo\""},
        {"<Gauge/>", "text:2: Gauge: nothing has the id \"needle\""},
        {"<Gauge needle='.' speed='fast'/>", "text:2: speed=\"fast\""},
        {"<Gauge needle='.' onFull='Burst'/>", "text:2: nothing offers the operation"},
        {"<Object postion='1 2 3'/>", "text:2: postion"},
        {"<Object style='absent'/>", "text:2: there is no usable style"},
        {"<Use file='../secret'/>", "text:2: there is no file"},
        {"<Use file='loop'/>", "loop.xml:1: the file includes itself"},
    };
    for (const auto& [line, message] : cases) {
        // The faulty line is put second in the text, hence "text:2". The loop is reported at the
        // place in loop.xml where the file includes itself.
        EXPECT_THAT([line = line] { Load(fmt::format("<Object>\n{}\n</Object>", line)); },
                    ::testing::ThrowsMessage<AssetError>(HasSubstr(message)));
        EXPECT_EQ(world->ObjectCount(), 1) << line;
    }
}

TEST_F(Markup, APreloadReadsEveryComponentButRunsNothingAndLeavesNothing) {
    Tally::binds = Tally::creates = 0;
    const Template lamp = Template::FromText("<Object><Object component='Tally'/><Tally/></Object>");
    const int objects = world->ObjectCount();
    lamp.Preload();
    // The component attribute and the element named after the component are two ways to write the
    // same thing, so both count.
    EXPECT_EQ(Tally::binds, 2);
    EXPECT_EQ(Tally::creates, 0);
    // Destruction waits for the end of a step, so objects are counted only after one.
    Step();
    EXPECT_EQ(world->ObjectCount(), objects);

    lamp.Instantiate();
    EXPECT_EQ(Tally::creates, 2);
}

} // namespace
} // namespace test
