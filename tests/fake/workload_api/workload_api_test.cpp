/*
 * Runs requests against a fake workload service and checks both the answers and what the service
 * keeps. Each test gets its own platform, service and client from the fixture; requests go through
 * the client, while settings, instances and direct looks at stored workloads go through api. Tests
 * mostly begin by creating the sample workload, and the ID that comes back builds the paths of the
 * later requests. Expected versions follow from the order of requests in a test, so an added PUT
 * or PATCH would shift the ones after it.
 */
#include "tests/support/platform_workload/workload_api.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/fake/json_client.h"

namespace {

using nlohmann::json;

constexpr char kStack[] = "stack-1";
constexpr char kToken[] = "workload-test-token";
const std::string kPlatformAnnotation(fake::WorkloadAPI::kAnycastSubnetsAnnotation);
const std::string kPlatformAnnotationValue(fake::WorkloadAPI::kAnycastSubnets);

using fake_test::Answer;

class WorkloadAPITest : public ::testing::Test {
 protected:
  WorkloadAPITest() : api(platform), client(platform, kToken) {}

  Answer Send(std::string method, const std::string& path, const json& body = nullptr) {
    return client.Send(std::move(method), path, body);
  }

  static std::string Collection() { return std::string("/workload/v1/stacks/") + kStack + "/workloads"; }
  static std::string One(const std::string& id) { return fake::WorkloadAPI::WorkloadPath(kStack, id); }

  // Builds a new value on every call, so a test can alter its copy and still call Sample() for the
  // unaltered original. nlohmann::json reads a braced list of pairs that start with a string as an
  // object; the extra braces around dockerRegistry make imagePullCredentials an array with one
  // object, which is why the tests read element 0.
  static json Sample(std::string slug = "web") {
    return {{"name", "Web"},
            {"slug", std::move(slug)},
            {"metadata", {{"labels", {{"team", "a"}, {"tier", "front"}}}}},
            {"spec",
             {{"containers", {{"app", {{"image", "nginx"}}}}},
              {"imagePullCredentials",
               {{{"dockerRegistry", {{"server", "r.example"}, {"username", "u"}, {"password", "p4ss"}}}}}}}},
            {"targets", {{"ams", {{"spec", {{"deploymentScope", "cityCode"}}}}}}}};
  }

  // A fatal ASSERT needs a function that returns void, so a refused create is only recorded here
  // and does not stop the test at this point.
  std::string Create(const json& workload) {
    Answer created = Send("POST", Collection(), {{"workload", workload}});
    EXPECT_EQ(created.status, 200) << created.body;
    return created.body["workload"].value("id", "");
  }

  // Members are built in this order and destroyed in reverse, and the constructor hands platform
  // to both api and client, so platform has to stay first.
  fake::Platform platform;
  fake::WorkloadAPI api;
  fake_test::JsonClient client;
};

TEST_F(WorkloadAPITest, CreateAssignsIdentityAndVersionAndNeverAnswersThePassword) {
  Answer created = Send("POST", Collection(), {{"workload", Sample()}});
  ASSERT_EQ(created.status, 200) << created.body;
  const json& workload = created.body["workload"];
  std::string id = workload["id"];
  EXPECT_FALSE(id.empty());
  EXPECT_EQ(workload["stackId"], kStack);
  EXPECT_EQ(workload["metadata"]["version"], "1");
  EXPECT_EQ(workload["metadata"]["labels"], Sample()["metadata"]["labels"]);
  EXPECT_EQ(workload["spec"]["containers"], Sample()["spec"]["containers"]);
  const json& registry = workload["spec"]["imagePullCredentials"][0]["dockerRegistry"];
  EXPECT_EQ(registry["username"], "u");
  EXPECT_FALSE(registry.contains("password"));

  Answer read = Send("GET", One(id));
  ASSERT_EQ(read.status, 200);
  EXPECT_EQ(read.body["workload"], workload);
  // Stored shows the workload with its password, which proves that the password is held back from
  // answers and not dropped on create.
  EXPECT_EQ(api.Stored(kStack, id)->at("spec")["imagePullCredentials"][0]["dockerRegistry"]["password"],
            "p4ss");
  EXPECT_EQ(api.IDs(kStack), std::vector<std::string>{id});
}

TEST_F(WorkloadAPITest, RefusesBadBodiesAndDuplicateSlugs) {
  struct Case {
    const char* what;
    std::string body;
    int status;
  };
  const Case cases[] = {
      {"not json", "{", 400},
      {"no workload", "{}", 400},
      {"no name", json{{"workload", {{"slug", "x"}}}}.dump(), 400},
      {"no slug", json{{"workload", {{"name", "x"}}}}.dump(), 400},
  };
  for (const Case& c : cases) {
    // Sent as raw text because the first body, a lone brace, cannot be written as a json value.
    Answer refused = client.SendText("POST", Collection(), c.body);
    EXPECT_EQ(refused.status, c.status) << c.what;
    EXPECT_EQ(refused.body["code"], 3) << c.what;
  }
  Create(Sample());
  Answer duplicate = Send("POST", Collection(), {{"workload", Sample()}});
  EXPECT_EQ(duplicate.status, 409);
  EXPECT_EQ(duplicate.body["code"], 6);
  EXPECT_EQ(api.IDs(kStack).size(), 1u);
}

TEST_F(WorkloadAPITest, ReplaceStoresTheWholeWorkloadAndPatchTheGivenMembersBothBumpingTheVersion) {
  std::string id = Create(Sample());
  json replacement = Sample();
  replacement["name"] = "Web 2";
  // Names version 1, the one the create gave. The put then stores 2, and the patch, which sends no
  // version, stores 3.
  replacement["metadata"] = {{"labels", {{"team", "b"}}}, {"version", "1"}};
  replacement["spec"].erase("imagePullCredentials");
  replacement.erase("targets");
  Answer put = Send("PUT", One(id), {{"workload", replacement}});
  ASSERT_EQ(put.status, 200) << put.body;
  json stored = *api.Workload(kStack, id);
  EXPECT_EQ(stored["id"], id);
  EXPECT_EQ(stored["name"], "Web 2");
  EXPECT_EQ(stored["metadata"]["labels"], json({{"team", "b"}}));
  EXPECT_EQ(stored["metadata"]["version"], "2");
  EXPECT_FALSE(stored["spec"].contains("imagePullCredentials"));
  EXPECT_FALSE(stored.contains("targets"));

  json patch = {{"metadata", {{"labels", {{"team", "c"}}}}}, {"targets", Sample()["targets"]}};
  Answer patched = Send("PATCH", One(id), {{"workload", patch}});
  ASSERT_EQ(patched.status, 200) << patched.body;
  stored = *api.Workload(kStack, id);
  EXPECT_EQ(stored["name"], "Web 2") << "a member the patch leaves out is kept";
  EXPECT_EQ(stored["metadata"]["labels"], json({{"team", "c"}}));
  EXPECT_EQ(stored["targets"], Sample()["targets"]);
  EXPECT_EQ(stored["metadata"]["version"], "3");
  // The patch's metadata holds labels alone, so createdAt survives only if metadata is merged
  // member by member instead of being replaced as a whole.
  EXPECT_EQ(stored["metadata"]["createdAt"], put.body["workload"]["metadata"]["createdAt"]);
}

TEST_F(WorkloadAPITest, WithoutVersioningAndWithPlatformAnnotations) {
  api.Versioning(false);
  api.AddAnnotation("platform.example/anycast", "10.0.0.0/24");
  std::string id = Create(Sample());
  json stored = *api.Workload(kStack, id);
  EXPECT_FALSE(stored["metadata"].contains("version"));
  EXPECT_EQ(stored["metadata"]["annotations"], json({{"platform.example/anycast", "10.0.0.0/24"},
                                                     {kPlatformAnnotation, kPlatformAnnotationValue}}));
  // With versioning on, a patch raises the version; here it must not bring one into being.
  ASSERT_EQ(Send("PATCH", One(id), {{"workload", {{"name", "x"}}}}).status, 200);
  EXPECT_FALSE(api.Workload(kStack, id)->at("metadata").contains("version"));
}

// What a real platform fills in and how it spells what it keeps, on create and on replace alike.
TEST_F(WorkloadAPITest, FillsInTheDefaultsARealPlatformGivesAndSpellsEnumerationsInUpperCase) {
  // The first interface gives only its network, so the assignments and ipFamilies checked below
  // must come from defaults; the second gives its own, of which only the spelling of mode may
  // change. Port dns likewise leaves its protocol out, while http spells it in lower case.
  json workload = Sample();
  workload["spec"]["networkInterfaces"] = json::parse(R"([
      {"network": "default"},
      {"network": "second", "ipFamilies": ["IPv6"], "assignments": [{"slug": "a1", "mode": "additional"}]}])");
  workload["spec"]["containers"]["app"]["ports"] =
      json::parse(R"({"http": {"port": 80, "protocol": "tcp"}, "dns": {"port": 53}})");
  workload["spec"]["containers"]["app"]["livenessProbe"] =
      json::parse(R"({"httpGet": {"port": 80, "scheme": "https"}})");
  // The create pass has to come first: the replace pass takes the one ID it left in the stack.
  for (bool replace : {false, true}) {
    SCOPED_TRACE(replace ? "replace" : "create");
    std::string id = replace ? api.IDs(kStack).front() : Create(workload);
    if (replace) {
      json again = workload;
      again["metadata"]["version"] = "1";
      ASSERT_EQ(Send("PUT", One(id), {{"workload", again}}).status, 200);
    }
    const json spec = api.Workload(kStack, id)->at("spec");
    EXPECT_EQ(spec["networkInterfaces"][0]["assignments"],
              json::parse(R"([{"slug": "primary", "mode": "PRIMARY"}])"));
    EXPECT_EQ(spec["networkInterfaces"][0]["ipFamilies"], json::parse(R"(["IPv4"])"));
    EXPECT_EQ(spec["networkInterfaces"][1]["assignments"],
              json::parse(R"([{"slug": "a1", "mode": "ADDITIONAL"}])"));
    // Upper-casing does not reach ipFamilies: IPv6 keeps its mixed case.
    EXPECT_EQ(spec["networkInterfaces"][1]["ipFamilies"], json::parse(R"(["IPv6"])"));
    const json& app = spec["containers"]["app"];
    EXPECT_EQ(app["ports"]["http"]["protocol"], "TCP");
    EXPECT_EQ(app["ports"]["dns"]["protocol"], "TCP");
    EXPECT_EQ(app["livenessProbe"]["httpGet"]["scheme"], "HTTPS");
    EXPECT_EQ(api.Workload(kStack, id)->at("metadata")["annotations"][kPlatformAnnotation],
              kPlatformAnnotationValue);
  }
}

TEST_F(WorkloadAPITest, UnknownWorkloadsAndOtherStacksAnswer404WithAnErrorStatus) {
  std::string id = Create(Sample());
  // An ID that exists, but under stack-1: a lookup by ID alone would find it and fail the test.
  const std::string other = fake::WorkloadAPI::WorkloadPath("stack-2", id);
  const std::pair<std::string, std::string> requests[] = {
      {"GET", One("nope")},
      {"PUT", One("nope")},
      {"PATCH", One("nope")},
      {"DELETE", One("nope")},
      {"GET", other},
      {"DELETE", other},
      {"GET", fake::WorkloadAPI::InstancesPath(kStack, "nope")},
  };
  for (const auto& [method, path] : requests) {
    // The body is complete for every method, so a PUT or PATCH gives no cause for a 400 and the
    // answer depends on the path.
    Answer answer = Send(method, path, {{"workload", Sample()}});
    EXPECT_EQ(answer.status, 404) << method << " " << path;
    EXPECT_EQ(answer.body["code"], 5) << method << " " << path;
    EXPECT_TRUE(answer.body["message"].is_string());
  }
  EXPECT_TRUE(api.Workload(kStack, id).has_value());
}

TEST_F(WorkloadAPITest, DeleteAnswers204ThenTheWorkloadIsGone) {
  std::string id = Create(Sample());
  EXPECT_EQ(Send("DELETE", One(id)).status, 204);
  EXPECT_EQ(Send("GET", One(id)).status, 404);
  EXPECT_EQ(Send("DELETE", One(id)).status, 404);
  // Uses the slug of the deleted workload. Create expects 200, so this also shows that a delete
  // frees the slug, where a live one would give 409.
  std::string again = Create(Sample());
  EXPECT_NE(again, id) << "IDs are not reused";
  EXPECT_TRUE(api.Remove(kStack, again));
  EXPECT_EQ(Send("GET", One(again)).status, 404);
  EXPECT_FALSE(api.Remove(kStack, again));
}

TEST_F(WorkloadAPITest, InstancesComePageByPageByCursor) {
  std::string id = Create(Sample());
  const std::string path = fake::WorkloadAPI::InstancesPath(kStack, id);

  Answer empty = Send("GET", path + "?page_request.first=50");
  ASSERT_EQ(empty.status, 200);
  EXPECT_EQ(empty.body["results"], json::array());
  EXPECT_EQ(empty.body["pageInfo"]["hasNextPage"], false);
  EXPECT_FALSE(empty.body["pageInfo"].contains("endCursor"));

  std::vector<json> instances;
  // 120 instances at 50 a page make pages of 50, 50 and 20. The items leave out workloadId and
  // stackId, which the answers must add.
  for (int i = 0; i < 120; ++i)
    instances.push_back({{"name", "i" + std::to_string(i)}, {"phase", "RUNNING"}});
  api.SetInstances(kStack, id, instances);

  std::vector<std::string> names;
  std::vector<size_t> sizes;
  std::string cursor;
  // Allows one page more than the three needed: if hasNextPage never turned false, the loop would
  // still end and the size check would fail.
  for (int page = 0; page < 4; ++page) {
    Answer answer = Send(
        "GET", path + "?page_request.first=50" + (cursor.empty() ? "" : "&page_request.after=" + cursor));
    ASSERT_EQ(answer.status, 200) << answer.body;
    sizes.push_back(answer.body["results"].size());
    for (const json& instance : answer.body["results"]) {
      names.push_back(instance["name"]);
      EXPECT_EQ(instance["workloadId"], id);
      EXPECT_EQ(instance["stackId"], kStack);
    }
    EXPECT_EQ(answer.body["pageInfo"]["totalCount"], "120");
    // Leaves before endCursor is read, as the empty listing above shows that an answer without a
    // next page can lack one.
    if (!answer.body["pageInfo"]["hasNextPage"].get<bool>()) break;
    cursor = answer.body["pageInfo"]["endCursor"];
  }
  EXPECT_EQ(sizes, (std::vector<size_t>{50, 50, 20}));
  ASSERT_EQ(names.size(), 120u);
  EXPECT_EQ(names.front(), "i0");
  EXPECT_EQ(names.back(), "i119");

  EXPECT_EQ(Send("GET", path + "?page_request.after=bogus").status, 400);
  EXPECT_EQ(Send("GET", path + "?page_request.first=many").status, 400);
  // Holds only while the default page size is at most 120, the number of instances set above.
  EXPECT_EQ(Send("GET", path).body["results"].size(), fake::WorkloadAPI::kDefaultPageSize);
}

}  // namespace
