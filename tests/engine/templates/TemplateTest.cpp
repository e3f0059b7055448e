/*
 * Turns templates into live objects and checks the references between them. Most scene tests go
 * through LoadPark, which registers and loads the park scene and runs a frame, and then find
 * objects by name and compare their links. From there the tests write the scene out and read it
 * back, invoke a stored call, or copy a live object. The tests on TemplateTest itself start
 * without a scene and instantiate single templates, including ones that must fail and leave
 * nothing behind.
 */
#include "TemplateTestTypes.h"

#include "engine/assets/Assets.h"
#include "engine/data/ObjectIds.h"
#include "engine/data/SceneFile.h"
#include "engine/data/SceneWriter.h"
#include "engine/data/Template.h"
#include "engine/data/TemplateInstantiator.h"

namespace templatetest {
namespace {

using eng::GameObject;

// Keeps the order in which FindObjectsOfType gives the nodes, since the tests compare it with
// scene order.
std::vector<std::string> NodeNames() {
    std::vector<std::string> names;
    for (PathNode* node : GameObject::FindObjectsOfType<PathNode>()) names.push_back(node->gameObject().name());
    return names;
}

// An unresolved link is listed as "null" instead of being dropped, so a broken reference shows up
// at its own position.
std::vector<std::string> LinkNames(const PathNode& node) {
    std::vector<std::string> names;
    for (const auto& link : node.links) names.push_back(link ? link->gameObject().name() : "null");
    return names;
}

// Needs the name of an existing object, as the result of Find is dereferenced straight away.
PathNode* Node(const std::string& name) { return GameObject::Find(name)->GetComponent<PathNode>(); }

class SceneTemplates : public TemplateTest {
protected:
    void LoadPark() {
        eng::SceneFile::Register("Park", "Scenes/Park.scene");
        eng::SceneManager::LoadScene("Park");
        // A frame passes before the scene is examined; errors from the load or from that frame
        // both fail the check below.
        Frame();
        ASSERT_TRUE(errors_.empty()) << errors_;
    }
};

TEST_F(SceneTemplates, NodesLinkAcrossNestedTemplatesAndEnumerateInSceneOrder) {
    LoadPark();
    EXPECT_EQ(NodeNames(), (std::vector<std::string>{"A1", "A2", "B1", "N0"}));
    EXPECT_EQ(LinkNames(*Node("N0")), (std::vector<std::string>{"A2", "B1"}));
    EXPECT_EQ(LinkNames(*Node("A1")), (std::vector<std::string>{"A2"}));  // a path inside its own template
    EXPECT_EQ(LinkNames(*Node("A2")), (std::vector<std::string>{"A1"}));
    EXPECT_EQ(LinkNames(*Node("B1")), (std::vector<std::string>{"N0"}));  // from inside a nested one outwards
    EXPECT_TRUE(Node("B1")->isZoneOutNode);
    EXPECT_EQ(Node("B1")->gameObject().tag(), "FoodZone");
    // Each node noted in Awake whether its first link resolved, so references have to be filled in
    // before Awake runs, even those that cross templates.
    for (PathNode* node : GameObject::FindObjectsOfType<PathNode>()) EXPECT_TRUE(node->awokeWithLinks);
    // Overrides of the nested roots.
    Marker* low = GameObject::Find("LowZone")->GetComponent<Marker>();
    EXPECT_EQ(low->label, "overridden");
    EXPECT_EQ(low->count, 1);
    EXPECT_EQ(eng::ObjectIds::Of(*GameObject::Find("ZoneB")), "zoneB2");
    // The override put ZoneB at x = 3 and B1 moves with it, hence the world position and not the
    // local one.
    EXPECT_FLOAT_EQ(GameObject::Find("B1")->transform().position().x, 3);
}

TEST_F(SceneTemplates, StoredListenerCallsTheRegisteredMethod) {
    LoadPark();
    Marker* button = GameObject::Find("N0")->GetComponent<Marker>();
    ASSERT_EQ(button->onTap.size(), 1u);
    EXPECT_TRUE(button->onTap[0].Invoke());
    // LowZone starts at the overridden count of 1, and the call stored on N0 runs Bump there once,
    // giving 2.
    EXPECT_EQ(GameObject::Find("LowZone")->GetComponent<Marker>()->count, 2);
}

TEST_F(SceneTemplates, WriterRoundTripsARenumberedScene) {
    LoadPark();
    int next = 0;
    // Numbers follow scene order: A1 = 0, A2 = 1, B1 = 2, N0 = 3. The last one is read back from
    // the reloaded scene below.
    for (PathNode* node : GameObject::FindObjectsOfType<PathNode>()) node->nodeId = next++;
    auto& scene = eng::SceneManager::GetActiveScene();
    std::string written = eng::SceneWriter::Write("Park", scene.GetRootGameObjects());

    auto reparsed = eng::Template::Parse(written, "Scenes/Written.scene");
    ASSERT_TRUE(reparsed) << errors_;
    // The builder captures reparsed by reference, so the scene has to be built while this test is
    // still running.
    eng::SceneManager::RegisterSceneBuilder("Written", [&](eng::Scene&) {
        eng::TemplateInstantiator::InstantiateScene(*reparsed);
    });
    eng::SceneManager::LoadScene("Written");
    Frame();
    ASSERT_TRUE(errors_.empty()) << errors_;
    // Four names and not eight: loading Written has replaced the park's objects.
    EXPECT_EQ(NodeNames(), (std::vector<std::string>{"A1", "A2", "B1", "N0"}));
    EXPECT_EQ(Node("N0")->nodeId, 3);
    EXPECT_EQ(LinkNames(*Node("N0")), (std::vector<std::string>{"A2", "B1"}));
    EXPECT_EQ(LinkNames(*Node("A1")), (std::vector<std::string>{"A2"}));
    // Writing the reloaded scene must give the same text again. The name passed is Park both
    // times, so that the two results are comparable.
    EXPECT_EQ(eng::SceneWriter::Write("Park", eng::SceneManager::GetActiveScene().GetRootGameObjects()), written);
}

TEST_F(SceneTemplates, LiveCopyPointsInsideItselfAndKeepsOutsideReferences) {
    LoadPark();
    GameObject* low = GameObject::Find("LowZone");
    GameObject* n0 = GameObject::Find("N0");
    low->GetComponent<Marker>()->other = n0;
    low->GetComponent<Marker>()->count = 7;  // current state, not the template's

    GameObject* copy = eng::TemplateInstantiator::Instantiate(*low);
    ASSERT_TRUE(copy) << errors_;
    ASSERT_NE(copy, low);
    auto nodes = copy->GetComponentsInChildren<PathNode>();
    ASSERT_EQ(nodes.size(), 2u);
    // The two nodes of LowZone link to each other, so each copied node must point at the other
    // copy and not at the original.
    EXPECT_EQ(nodes[0]->links.at(0).Get(), nodes[1]);
    EXPECT_EQ(nodes[1]->links.at(0).Get(), nodes[0]);
    EXPECT_NE(nodes[0]->links.at(0).Get(), Node("A2"));
    Marker* marker = copy->GetComponent<Marker>();
    // N0 lies outside LowZone, so the copy refers to the very same object.
    EXPECT_EQ(marker->other.Get(), n0);
    EXPECT_EQ(marker->count, 7);
    EXPECT_TRUE(nodes[0]->awokeWithLinks);
}

TEST_F(TemplateTest, TemplateInstantiatesUnderAParentAgainAndAgain) {
    auto zone = std::dynamic_pointer_cast<eng::Template>(eng::Assets::LoadNow("Zones/ZoneA.prefab"));
    ASSERT_TRUE(zone);
    GameObject* parent = GameObject::Create("Parent");
    GameObject* first = eng::TemplateInstantiator::Instantiate(*zone, &parent->transform());
    GameObject* second = eng::TemplateInstantiator::Instantiate(*zone, &parent->transform());
    ASSERT_TRUE(first && second);
    EXPECT_EQ(parent->transform().childCount(), 2u);
    auto secondNodes = second->GetComponentsInChildren<PathNode>();
    EXPECT_EQ(secondNodes[0]->links.at(0).Get(), secondNodes[1]);  // relative paths stay inside each copy
    // The y of 2 is local to the node's own parent, so it doesn't depend on where the copy was
    // attached.
    EXPECT_FLOAT_EQ(secondNodes[0]->transform().localPosition().y, 2);
}

TEST_F(TemplateTest, UnknownTypeOrUnresolvedReferenceFailsTheLoadAndLeavesNothing) {
    struct Case {
        const char* address;
        const char* message;
    } cases[] = {
        {"Bad/UnknownType.prefab", "unknown component type \"NoSuchComponent\""},
        {"Bad/Unresolved.prefab", "\"#nowhere\": no object has this id"},
    };
    for (const auto& c : cases) {
        errors_.clear();
        auto source = std::dynamic_pointer_cast<eng::Template>(eng::Assets::LoadNow(c.address));
        ASSERT_TRUE(source) << c.address;
        // Loading succeeds for both files; the unknown type and the missing id come to light when
        // the objects are made.
        EXPECT_EQ(eng::TemplateInstantiator::Instantiate(*source), nullptr);
        EXPECT_NE(errors_.find(c.message), std::string::npos) << errors_;
        EXPECT_NE(errors_.find(c.address), std::string::npos) << errors_;
        // A frame passes before counting, so that objects whose removal waits for it are gone too.
        // The test loaded no scene, so the expected count is zero.
        Frame();
        EXPECT_EQ(eng::SceneManager::GetActiveScene().rootCount(), 0u) << c.address;
    }
}

}  // namespace
}  // namespace templatetest
