// Assets a list names but a run reads only when it asks for them: reading the list checks each
// path and that its file is there; an asset is read on its first Load, and the faults of its file
// are reported then, with the field that named it.
#include <gmock/gmock.h>

#include "DataFixture.h"
#include "engine/data/LazyAssetRef.h"

using namespace DataTest;

namespace {

struct Playlist {
  std::vector<LazyAssetRef<const TemplateDef>> Levels;
  LazyAssetRef<Tuning> Tuned;
  static void Describe(Fields<Playlist>& f) { f.Field("Levels", &Playlist::Levels).Field("Tuned", &Playlist::Tuned); }
};

}  // namespace

TEST_F(DataFixture, ALazyReferenceReadsItsAssetAtTheFirstLoadAndReportsItsFaultsThen) {
  Put("levels/Level1.json", R"({"children": [{"name": "Start"}]})");
  Put("levels/Level2.json", R"({"children": [{"name": "Broken", "position": "up"}]})");
  Put("settings/Playlist.json", R"({"Levels": ["Level1", "Level2"], "Tuned": null})");

  // The broken level does not stop the list from being read.
  const std::shared_ptr<Playlist> list = store.Load<Playlist>("Playlist");
  ASSERT_EQ(list->Levels.size(), 2u);
  EXPECT_EQ(list->Levels[1].path(), "Level2");

  const std::shared_ptr<const TemplateDef> first = list->Levels[0].Load();
  EXPECT_EQ(first->root.children.at(0).name, "Start");
  EXPECT_EQ(list->Levels[0].Load(), first) << "read once, then shared by the store";
  EXPECT_EQ(store.LoadTemplate("Level1"), first);

  EXPECT_EQ(FaultOf([&] { list->Levels[1].Load(); }),
            "levels/Level2.json: /children/0/position: expected an array of 3 numbers [x, y, z] (reached from "
            "settings/Playlist.json: /Levels/1)");

  EXPECT_FALSE(list->Tuned);
  EXPECT_THROW(list->Tuned.Load(), Error);
}

TEST_F(DataFixture, ALazyReferenceIsCheckedWhenItsListIsRead) {
  Put("levels/Level1.json", "not even JSON: it is never read while the list is");
  struct Case {
    const char* list;
    const char* fault;
  };
  const Case cases[] = {
      {R"({"Levels": ["Level9"]})",
       "settings/Playlist.json: /Levels/0: expected the path of an existing template (\"Level9\" is not in "
       "templates/, levels/ or ui/)"},
      {R"({"Levels": ["Level1", "../Level1"]})", "settings/Playlist.json: /Levels/1: expected a resource path such as"},
      {R"({"Levels": [7]})", "settings/Playlist.json: /Levels/0: expected the path of a template (a string) or null"},
      {R"({"Tuned": "Level1"})",  // a template is no settings record
       "settings/Playlist.json: /Tuned: expected the path of an existing settings record (\"Level1\" is not in "
       "settings/)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    Put("settings/Playlist.json", c.list);
    EXPECT_THAT(FaultOf([&] { store.Load<Playlist>("Playlist"); }), testing::StartsWith(c.fault));
  }
  Put("settings/Playlist.json", R"({"Levels": ["Level1"]})");
  EXPECT_EQ(store.Load<Playlist>("Playlist")->Levels.size(), 1u);
}
