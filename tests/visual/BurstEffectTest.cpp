// The burst of an effect template: its core swells and dies with the root, its sparks fly out to
// their template places (times the spread) and sink, and the copy ends itself.
#include <cmath>

#include "VisualFixture.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/EngineComponents.h"
#include "engine/data/Instantiate.h"
#include "engine/data/MemoryAssetFiles.h"
#include "engine/data/ResourceStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "visual/BurstEffect.h"
#include "visual/VisualComponents.h"

using namespace Engine;
using Visual::BurstEffect;

namespace {

// Plays a burst template frame by frame and compares its children with values worked out from the
// template's own numbers, then feeds the component out-of-range fields and expects errors that
// name them. Copy turns a JSON string into a live object, and Frames advances the runtime's loop,
// on which the effect's progress depends. The checks in the first test build on each other, since
// the time run by earlier Frames calls adds up.
struct BurstTest : VisualTest::VisualFixture {
  ComponentRegistry registry;
  std::shared_ptr<MemoryAssetFiles> files = std::make_shared<MemoryAssetFiles>();
  BurstTest() {
    RegisterEngineComponents(registry);
    Visual::RegisterVisualComponents(registry);
  }
  GameObject& Copy(const char* json) {
    files->Set("templates/Burst.json", json);
    // A new store for each call, so that the rewritten Burst.json is read afresh; the refusal
    // cases reuse the same template name.
    ResourceStore store(registry, files);
    return Instantiate(*store.LoadTemplate("Burst"), Vector3(1, 2, 3), Quaternion::identity);
  }
  // Steps of 0.01 s, so n frames are n hundredths of a second.
  void Frames(int n) { runtime.loop().RunFrames(n, 0.01); }
};

constexpr const char* kBurst = R"({
  "components": [{"type": "BurstEffect", "fields": {"duration": 0.4, "rise": 0.25, "peakScale": 2, "spread": 1.5, "fall": 0.8}}],
  "children": [{"name": "Core", "scale": [0.5, 0.5, 0.5]},
               {"name": "Spark", "position": [1, 0, 0], "scale": [0.1, 0.1, 0.1]}]})";

}  // namespace

TEST_F(BurstTest, TheCoreSwellsAndDiesWithTheRootWhileASparkFliesOutAndSinksAtItsOwnSize) {
  GameObject& burst = Copy(kBurst);
  Transform& core = *burst.transform().Find("Core");
  Transform& spark = *burst.transform().Find("Spark");
  EXPECT_LT(core.lossyScale().x, 0.01f) << "it starts from nothing";
  // The copy stands at (1, 2, 3), so a world x of 1 means no offset from the root yet.
  EXPECT_NEAR(spark.position().x, 1.0f, 1e-3f) << "the spark starts at the centre";

  Frames(10);  // 0.1 s: at the top of its swell (a quarter of 0.4 s)
  EXPECT_NEAR(core.lossyScale().x, 1.0f, 0.02f) << "0.5 × the peak of 2";
  // A quarter of the duration has passed, so 0.1 × (1 − 0.25) = 0.075, although the root above it
  // is scaled to 2 at this moment.
  EXPECT_NEAR(spark.lossyScale().x, 0.075f, 0.005f) << "its own size, a quarter shrunk, not the root's swell";

  Frames(20);  // 0.3 s, three quarters
  EXPECT_LT(core.lossyScale().x, 0.7f) << "dying away";
  const Vector3 out = spark.position() - Vector3(1, 2, 3);
  // With a quarter of the time left, the way still to go is 0.25² of the whole: 1.5 × 0.9375 ≈
  // 1.41.
  EXPECT_NEAR(out.x, 1.5f * (1.0f - 0.25f * 0.25f), 0.02f) << "most of the way to 1.5 × its place";
  // The sinking grows with the square of the time share: 0.8 × 0.75² = 0.45 below the start.
  EXPECT_NEAR(out.y, -0.8f * 0.75f * 0.75f, 0.02f) << "sinking";

  // The handle is taken while the burst lives. Twelve more frames make 0.42 s in all, just past
  // the 0.4 s duration, and the handle then tests false.
  const Handle<GameObject> alive(burst);
  Frames(12);
  EXPECT_FALSE(alive) << "it ends itself";
}

TEST_F(BurstTest, TuningThatCouldNotBeMeantIsRefusedWithTheFieldAndWhatItTakes) {
  struct Case {
    const char* fields;
    const char* field;
    const char* expected;
  };
  const Case cases[] = {
      {R"({"duration": 0})", "duration", "seconds above 0, at most 3"},
      {R"({"rise": 1.5})", "rise", "a share from 0 to 1"},
      {R"({"peakScale": -1})", "peakScale", "a scale above 0, at most 20"},
      {R"({"spread": 50})", "spread", "metres from 0 to 20"},
      {R"({"fall": -2})", "fall", "metres from 0 to 20"},
  };
  // Each case sets a single field, so the error can be traced to that one value.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields);
    const std::string json = std::string(R"({"components": [{"type": "BurstEffect", "fields": )") + c.fields + "}]}";
    try {
      Copy(json.c_str());
      ADD_FAILURE() << "accepted";
    } catch (const Error& e) {
      const std::string text = e.what();
      EXPECT_NE(text.find(c.field), std::string::npos) << text;
      EXPECT_NE(text.find(c.expected), std::string::npos) << text;
    }
  }
}
