/*
 * Checks that a bad template is refused with one exact message and that the engine carries on
 * afterwards. A table pairs JSON texts with expected faults; each text is written over the same
 * Player template, loaded, and the resulting message is compared whole. Two helper templates are
 * written first, because some cases place them. The second test loads a bad template from a
 * component's update while frames run, where no caller waits for the error and the message has to
 * reach the log instead.
 */
#include "DataFixture.h"
#include "engine/data/Instantiate.h"

using namespace DataTest;

// Every fault in a template names the file, the JSON path and what was expected, and leaves the
// program and the store usable.
TEST_F(DataFixture, FaultyTemplatesAreReportedWithFileJsonPathAndExpectation) {
  // The fault is compared for equality, not searched for, so any change in the wording of a
  // message, or in the list of component types the fixture registers, has to be made in the table
  // too.
  struct Case {
    std::string json;
    std::string fault;
  };
  // The root object, the components array, the component and its fields object are levels 1 to 4,
  // so the first bracket opens level 5 and the sixty-first opens level 65, one past the limit of
  // 64. The matching closing brackets keep the text valid JSON, so the nesting is reported rather
  // than a parse error.
  const std::string deep = std::string(70, '[') + std::string(70, ']');
  std::string deepPlace = "/components/0/fields/speed";
  // The path without any /0 names the outermost array, at level 5, and each /0 goes one array
  // further in. Sixty steps end at level 65, the first level that is refused.
  for (int i = 0; i < 60; ++i) deepPlace += "/0";
  // In the rows with damaged bytes, the literal is split after \xff because a hex escape swallows
  // every hex digit that follows, and e, e and d are hex digits. After \x28 the y ends the escape,
  // so no split is needed. The expected columns count from 1 and point at the byte that broke the
  // text: \xff is byte 48 of its line, and the \x28 after \xc3 is byte 14 of its own.
  const Case cases[] = {
      // wrong field type
      {R"({"children": [{}, {}, {"components": [{"type": "Body", "fields": {"speed": "fast"}}]}]})",
       "templates/Player.json: /children/2/components/0/fields/speed: expected a number"},
      // dangling references
      {R"({"components": [{"type": "Body", "fields": {"stick": "Hands/Stik"}}], "children": [{"name": "Hands"}]})",
       "templates/Player.json: /components/0/fields/stick: expected the path of an object in this template "
       "(\"Hands/Stik\": no \"Stik\" under \"Hands\")"},
      {R"({"components": [{"type": "Body", "fields": {"hand": "Arm"}}]})",
       "templates/Player.json: /components/0/fields/hand: expected the path of an object in this template "
       "(\"Arm\": no \"Arm\" under the root)"},
      {R"({"components": [{"type": "Body", "fields": {"stick": "Hands"}}], "children": [{"name": "Hands"}]})",
       "templates/Player.json: /components/0/fields/stick: expected the path of an object with a Stick component "
       "(\"Hands\" has none)"},
      {R"({"components": [{"type": "Body", "fields": {"hand": "Coin"}}], "children": [{"name": "Coin"}, {"name": "Coin"}]})",
       "templates/Player.json: /components/0/fields/hand: expected a path that names one object "
       "(\"Coin\": 2 objects named \"Coin\" under the root)"},
      {R"({"components": [{"type": "Body", "fields": {"hand": "Hands/"}}], "children": [{"name": "Hands"}]})",
       "templates/Player.json: /components/0/fields/hand: expected the path of an object in this template, names "
       "separated by single \"/\" (got \"Hands/\")"},
      {R"({"components": [{"type": "Body", "fields": {"spares": ["", 3]}}]})",
       "templates/Player.json: /components/0/fields/spares/1: expected the path of an object (a string such as "
       "\"Body/Stick\") or null"},
      // unknown component types
      {R"({"components": [{"type": "Bdy"}]})",
       "templates/Player.json: /components/0/type: expected a registered component type (got \"Bdy\"; known: Body, "
       "Hud, LongStick, Spinner, Stick)"},
      {R"({"components": [{"type": "Transform"}]})",
       "templates/Player.json: /components/0/type: expected a component type other than Transform (write "
       "\"position\", \"rotation\" and \"scale\" on the object)"},
      {R"({"components": [{"type": "Hud", "fields": {"tuning": "X"}}]})",
       "templates/Player.json: /components/0/fields/tuning: expected no fields (Hud has none)"},
      // unknown asset paths
      {R"({"components": [{"type": "Body", "fields": {"drop": "Nope"}}]})",
       "templates/Player.json: /components/0/fields/drop: expected the path of an existing template (\"Nope\" is "
       "not in templates/, levels/ or ui/)"},
      {R"({"children": [{"template": "Nope"}]})",
       "templates/Player.json: /children/0/template: expected the path of an existing template (\"Nope\" is not in "
       "templates/, levels/ or ui/)"},
      {R"({"children": [{"template": "Player"}]})",
       "templates/Player.json: /children/0/template: expected a reference that does not lead back to an asset being "
       "read (Player -> Player)"},
      {R"({"children": [{"template": "BadCoin"}]})",
       "templates/BadCoin.json: /components/0/fields/model: expected the path of an object in this template "
       "(\"Model\": no \"Model\" under the root) (reached from templates/Player.json: /children/0/template)"},
      // shape of the file
      {R"({"children": [{"template": "Coin", "components": []}]})",
       "templates/Player.json: /children/0/components: expected a key of a placed template (one of: template, name, "
       "tag, layer, active, position, rotation, scale)"},
      {R"({"childs": []})",
       "templates/Player.json: /childs: expected a key of an object (one of: name, tag, layer, active, position, "
       "rotation, scale, components, children)"},
      {R"({"components": {}})", "templates/Player.json: /components: expected an array of components"},
      {R"({"components": ["Body"]})",
       "templates/Player.json: /components/0: expected a component: {\"type\": \"...\", \"fields\": {...}}"},
      {R"({"layer": 40})", "templates/Player.json: /layer: expected a physics layer, a whole number from 0 to 31"},
      {R"("Player")",
       "templates/Player.json: /: expected an object: {\"name\": ..., \"components\": [...], \"children\": [...]} or "
       "{\"template\": \"...\"}"},
      // a field given twice, and bytes of a damaged file, which messages show escaped
      {R"({"components": [{"type": "Stick"}, {"type": "Body", "fields": {"speed": 1, "hand": "", "speed": 2}}]})",
       "templates/Player.json: /components/1/fields: expected each name once in an object (\"speed\" is given twice)"},
      {"{\"components\": [{\"type\": \"Body\", \"fields\": {\"sp\xff" "eed\": 1}}]}",
       "templates/Player.json: expected valid JSON (parse error at line 1, column 48: syntax error while parsing object "
       "key - invalid string: ill-formed UTF-8 byte; last read: '\"sp\\xff'; expected string literal)"},
      {"{\"name\": \"Pl\xc3\x28yer\"}",
       "templates/Player.json: expected valid JSON (parse error at line 1, column 14: syntax error while parsing value "
       "- invalid string: ill-formed UTF-8 byte; last read: '\"Pl\\xc3(')"},
      {R"({"components": [{"type": "B\u001b[2Jdy"}]})",
       "templates/Player.json: /components/0/type: expected a registered component type (got \"B\\x1b[2Jdy\"; known: "
       "Body, Hud, LongStick, Spinner, Stick)"},
      // too deep
      {R"({"components": [{"type": "Body", "fields": {"speed": )" + deep + "}}]}",
       "templates/Player.json: " + deepPlace + ": expected objects and arrays nested at most 64 levels deep"},
  };
  // This one loads without a fault, so the case that places it with a components key can fail only
  // for that key.
  Put("templates/Coin.json", R"({"children": [{"name": "Model"}]})");
  // The Spinner points at a Model child that this file does not have. The fault lies here although
  // Player is the template being loaded, so its case expects both this place and the place in
  // Player that led to it.
  Put("templates/BadCoin.json", R"({"components": [{"type": "Spinner", "fields": {"model": "Model"}}]})");
  for (const Case& c : cases) {
    // Each case replaces the text under one name, so a load has to read the new text. A result
    // kept from the case before would show up as the wrong message.
    Put("templates/Player.json", c.json);
    // The JSON is printed on failure because the rows have no names to tell them apart.
    EXPECT_EQ(FaultOf([&] { store.LoadTemplate("Player"); }), c.fault) << c.json;
  }
  // The store is still usable afterwards.
  Put("templates/Player.json", R"({"components": [{"type": "Stick"}]})");
  EXPECT_NE(Instantiate(*store.LoadTemplate("Player")).GetComponent<Stick>(), nullptr);
}

// Unlike the test above, nothing here catches the error around the load; the frame loop has to do
// it.
TEST_F(DataFixture, AFaultyTemplateLoadedByTheFrameLoopIsLoggedAndTheLoopGoesOn) {
  Put("templates/Player.json", R"({"components": [{"type": "Body", "fields": {"speed": "fast"}}]})");
  // A struct local to the test cannot reach the fixture's members, so the store is handed in
  // through a pointer, which must be set before the first frame runs.
  struct Loader : Component {
    ResourceStore* store = nullptr;
    int updates = 0;
    void Update() override {
      // Counted before the load, because the load throws and leaves the method at once. Counted
      // after it, the number would stay at 0 even with a working loop.
      ++updates;
      store->LoadTemplate("Player");
    }
  };
  // Created before the frames run, so that it is in place when the error is logged.
  LogCapture log;
  Loader& loader = GameObject::Create("Loader").AddComponent<Loader>();
  loader.store = &store;
  runtime.loop().RunFrames(2);
  // Two updates show that the error in the first frame neither stopped the loop nor kept the
  // component from being updated in the second.
  EXPECT_EQ(loader.updates, 2);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "templates/Player.json: /components/0/fields/speed: expected a number"));
}
