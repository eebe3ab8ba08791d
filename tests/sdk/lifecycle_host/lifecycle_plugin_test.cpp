// The resource lifecycle through the real protocol: the demonstration provider's server resource driven by
// the test host as a host run would drive it, every answer judged by the host's strict checks.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <thread>

#include "sdk/cty/json.h"
#include "tests/support/host/plugin.h"
#include "tests/support/host/rpc.h"
#include "tests/support/hostrun/host_run.h"
#include "tests/support/lifecycle_demo/server_store.h"

namespace {

using hostrun::Action;
using sdk::cty::Value;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* kType = "demo_server";

// Every test gets its own plugin and its own store directory. The directory is the link between
// the two sides: the provider keeps its servers and its journal there, and the tests read, edit or
// delete the same files to play the part of the platform.
class Lifecycle : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name over the X characters, so this has to be a writable array and
    // not a pointer to a literal.
    char dir[] = "/tmp/lifecycle-store-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    store_dir_ = dir;
    testhost::Options options;
    options.binary = LIFECYCLE_DEMO_BINARY;
    auto plugin = testhost::Plugin::Start(options);
    ASSERT_TRUE(plugin) << plugin.error().message();
    plugin_ = *std::move(plugin);
    // The host is built from the schema that the plugin announces, so the plugin must be running
    // before the schema is fetched, and the schema must be there before anything is configured.
    auto schema = testhost::AnnouncedSchema::Fetch(plugin_->provider());
    ASSERT_TRUE(schema) << schema.error().message();
    host_ = std::make_unique<hostrun::Host>(plugin_->provider(), *std::move(schema));
    auto diags = host_->Configure(R"({"store_dir":")" + store_dir_ + R"("})");
    ASSERT_FALSE(hostrun::HasError(diags));
  }
  void TearDown() override {
    // TearDown runs even when an assertion stopped SetUp halfway, so the host and the plugin may
    // both still be null here.
    if (host_) {
      // Whatever the host's checks collected during the test fails it here, even if the test's own
      // expectations held.
      EXPECT_THAT(host_->problems(), IsEmpty());
    }
    if (plugin_) plugin_->Stop();
    // The directory goes last, once the plugin that writes to it has been stopped.
    std::filesystem::remove_all(store_dir_);
  }

  // ASSERT macros return without a value and so cannot be used in a function that returns one. A
  // failure is recorded with EXPECT, and an empty value goes back to the caller; Apply does the
  // same.
  Value Config(std::string_view json) {
    auto v = host_->Config(kType, json);
    EXPECT_TRUE(v) << v.error().message();
    return v.value_or(Value());
  }
  // The state of an object that does not exist yet: a null of the resource's own type. The empty
  // configuration is converted just to borrow that type.
  hostrun::Object Nothing() { return {sdk::cty::NullVal(Config("{}").type()), ""}; }

  hostrun::Applied Apply(const hostrun::Object& current, std::string_view json) {
    auto applied = host_->Apply(kType, current, Config(json));
    EXPECT_TRUE(applied) << applied.error().message();
    return applied.value_or(hostrun::Applied());
  }

  // The steps the platform saw since the last call, "<step> <id>".
  std::vector<std::string> Journal() {
    // Reads the whole journal and returns the part after the first `seen_` lines. With two lines
    // seen and three in the file, the third comes back. A journal that does not exist yet gives no
    // lines, and the std::min keeps the start within the vector in that case too.
    std::ifstream in(store_dir_ + "/journal");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::vector<std::string> fresh(lines.begin() + static_cast<std::ptrdiff_t>(std::min(seen_, lines.size())),
                                   lines.end());
    seen_ = lines.size();
    return fresh;
  }

  // Changes the platform's copy of a server behind the host's back.
  void EditRemote(const std::string& id, const std::function<void(lifecycle_demo::ServerRecord&)>& edit) {
    // A second store on the same directory, so the provider meets the change at its next read. The
    // edit is made on a copy and counts only once Put has written it back.
    lifecycle_demo::ServerStore store(store_dir_);
    auto r = store.Get(id);
    ASSERT_TRUE(r && *r);
    lifecycle_demo::ServerRecord record = **r;
    edit(record);
    ASSERT_TRUE(store.Put(record));
  }

  // Works on maps as well, where `name` is the key, as with labels and annotations. The entry has
  // to exist, since the lookup is dereferenced directly.
  static std::string Text(const Value& object, const char* name) { return object.Attr(name)->AsString(); }

  std::string store_dir_;
  std::unique_ptr<testhost::Plugin> plugin_;
  std::unique_ptr<hostrun::Host> host_;
  // How many journal lines earlier calls of Journal have already returned.
  size_t seen_ = 0;
};

// Leaves out the size and the port's protocol, so the plan has to fill in their defaults, 2 and
// "tcp".
constexpr const char* kWeb = R"({"name":"web","slug":"web","port":[{"number":80}]})";

TEST_F(Lifecycle, CreatePlansDefaultsAndLeavesComputedValuesUnknown) {
  auto plan = host_->Plan(kType, Nothing(), Config(kWeb));
  ASSERT_TRUE(plan) << plan.error().message();
  EXPECT_EQ(plan->action, Action::Create);
  const Value& x = plan->planned;
  EXPECT_TRUE(x.Attr("id")->IsUnknown());
  EXPECT_TRUE(x.Attr("address")->IsUnknown());
  EXPECT_EQ(*x.Attr("size"), sdk::cty::IntVal(2));
  const Value& port = x.Attr("port")->Elements().at(0);
  EXPECT_EQ(*port.Attr("protocol"), sdk::cty::StringVal("tcp"));
  EXPECT_TRUE(port.Attr("uid")->IsUnknown());
  // Planning a create reaches no hook: there is no object to read yet.
  EXPECT_THAT(Journal(), IsEmpty());
}

TEST_F(Lifecycle, CreateUpdateReplaceAndDestroyRunTheirHooks) {
  auto created = Apply(Nothing(), kWeb);
  EXPECT_EQ(created.action, Action::Create);
  // A create is followed by a read of the new object, and the update further down follows the same
  // pattern.
  EXPECT_THAT(Journal(), ElementsAre("create srv-web", "read srv-web"));
  const Value& state = created.object.state;
  EXPECT_EQ(Text(state, "id"), "srv-web");
  EXPECT_EQ(Text(state, "address"), "10.0.0.3");
  EXPECT_EQ(Text(state.Attr("port")->Elements().at(0), "uid"), "srv-web-80");

  // A second plan after apply has nothing to do.
  auto again = host_->Plan(kType, created.object, Config(kWeb));
  ASSERT_TRUE(again);
  EXPECT_EQ(again->action, Action::NoOp);
  // Even a plan that finds nothing to do refreshes the object first, which leaves this one read.
  EXPECT_THAT(Journal(), ElementsAre("read srv-web"));

  // An update keeps the computed values it does not change.
  auto updated =
      Apply(created.object, R"({"name":"web","slug":"web","size":4,"port":[{"number":80},{"number":81}]})");
  EXPECT_EQ(updated.action, Action::Update);
  // The first read is the refresh before the plan, the second follows the update.
  EXPECT_THAT(Journal(), ElementsAre("read srv-web", "update srv-web", "read srv-web"));
  EXPECT_EQ(Text(updated.object.state, "address"), "10.0.0.3");
  EXPECT_EQ(*updated.object.state.Attr("size"), sdk::cty::IntVal(4));

  // A new slug replaces the server: its path is the reason, and the old one goes first.
  auto plan = host_->Plan(kType, updated.object, Config(R"({"name":"web","slug":"web2"})"));
  ASSERT_TRUE(plan);
  EXPECT_EQ(plan->action, Action::Replace);
  // This configuration also drops the size and the ports, yet the slug alone is named as a reason
  // to replace.
  EXPECT_THAT(plan->replace_paths, ElementsAre(sdk::cty::Path().Attribute("slug")));
  // Throws away the read that the plan just made, so that the next check sees the steps of Apply
  // alone.
  Journal();
  auto replaced = Apply(updated.object, R"({"name":"web","slug":"web2"})");
  EXPECT_EQ(replaced.action, Action::Replace);
  EXPECT_THAT(Journal(), ElementsAre("read srv-web", "delete srv-web", "create srv-web2", "read srv-web2"));
  EXPECT_EQ(Text(replaced.object.state, "id"), "srv-web2");

  auto destroyed = host_->Destroy(kType, replaced.object);
  ASSERT_TRUE(destroyed);
  EXPECT_TRUE(destroyed->object.state.IsNull());
  EXPECT_THAT(Journal(), ElementsAre("read srv-web2", "delete srv-web2"));
  EXPECT_FALSE(std::filesystem::exists(store_dir_ + "/srv-web2.json"));
}

TEST_F(Lifecycle, ImportIsFilledByTheReadThatFollows) {
  constexpr const char* kDb = R"({"name":"db","slug":"db","labels":{"tier":"data"}})";
  Apply(Nothing(), kDb);
  Journal();
  auto imported = host_->Import(kType, "srv-db");
  ASSERT_TRUE(imported) << imported.error().message();
  // The import leaves no step of its own in the journal; the one read supplies the name, slug and
  // labels.
  EXPECT_THAT(Journal(), ElementsAre("read srv-db"));
  EXPECT_EQ(Text(imported->object.state, "id"), "srv-db");
  EXPECT_EQ(Text(*imported->object.state.Attr("labels"), "tier"), "data");
  // The imported object is what the configuration describes: nothing to plan.
  auto plan = host_->Plan(kType, imported->object, Config(kDb));
  ASSERT_TRUE(plan);
  EXPECT_EQ(plan->action, Action::NoOp);

  auto missing = host_->Import(kType, "srv-none");
  ASSERT_FALSE(missing);
  // An id that matches nothing is noticed at the read as well, which finds no object, so the
  // import fails instead of returning an empty one.
  EXPECT_EQ(missing.error().message(), "cannot import a non-existent remote object");
}

TEST_F(Lifecycle, ReadDropsAnObjectThatVanished) {
  auto created = Apply(Nothing(), kWeb);
  // Removes the server's record directly, so the provider has no part in it and the host still
  // holds the old state.
  std::filesystem::remove(store_dir_ + "/srv-web.json");
  auto refreshed = host_->Refresh(kType, created.object);
  ASSERT_TRUE(refreshed);
  EXPECT_TRUE(refreshed->state.IsNull());
  // The plan is given the old state, not the refreshed one. It must discover the loss through its
  // own refresh and turn to a create.
  auto plan = host_->Plan(kType, created.object, Config(kWeb));
  ASSERT_TRUE(plan);
  EXPECT_EQ(plan->action, Action::Create);
}

TEST_F(Lifecycle, AFailedCreateAfterTheIdIsSetLeavesTheObjectWithTheError) {
  auto applied = Apply(Nothing(), R"({"name":"web","slug":"web","fail":"create-after-id"})");
  ASSERT_EQ(applied.diagnostics.size(), 1u);
  EXPECT_TRUE(applied.diagnostics[0].error);
  EXPECT_EQ(applied.diagnostics[0].summary, "failed to create demo server: the platform refused to start it");
  EXPECT_EQ(applied.diagnostics[0].detail, "");
  // The id was set before the failure, so the object has to be kept in the state beside the error;
  // otherwise nothing would point to the server that already exists. ASSERT is used because the
  // next line reads the state.
  ASSERT_FALSE(applied.object.state.IsNull());
  EXPECT_EQ(Text(applied.object.state, "id"), "srv-web");
}

TEST_F(Lifecycle, DifferencesInIgnoredAnnotationsPlanNothing) {
  auto created = Apply(Nothing(), R"({"name":"web","slug":"web","annotations":{"team":"a"}})");
  // The platform adds an annotation of its own; the configuration never mentions it.
  EditRemote("srv-web", [](auto& r) { r.annotations.emplace_back("system/zone", "z1"); });
  auto plan =
      host_->Plan(kType, created.object, Config(R"({"name":"web","slug":"web","annotations":{"team":"a"}})"));
  ASSERT_TRUE(plan);
  EXPECT_EQ(plan->action, Action::NoOp);
  // The planned value is the platform's own, taken in by the refresh, although the configuration
  // lists `team` alone.
  EXPECT_EQ(Text(*plan->planned.Attr("annotations"), "system/zone"), "z1");
  // A configured value for an ignored key does not change the platform's either.
  auto other =
      host_->Plan(kType, created.object,
                  Config(R"({"name":"web","slug":"web","annotations":{"team":"a","system/zone":"z9"}})"));
  ASSERT_TRUE(other);
  EXPECT_EQ(other->action, Action::NoOp);
}

TEST_F(Lifecycle, ValuesUnknownAtPlanTimeMayBecomeKnownInTheFinalPlan) {
  Value known = Config(kWeb);
  auto with_unknown = testhost::WithUnknown(known, sdk::cty::Path().Attribute("name"));
  ASSERT_TRUE(with_unknown);
  // Planning sees the configuration with the unknown name, and the known one is handed over for
  // the final plan, as when a name depends on another resource that is created first.
  auto applied = host_->Apply(kType, Nothing(), *with_unknown, &known);
  ASSERT_TRUE(applied) << applied.error().message();
  EXPECT_EQ(Text(applied->object.state, "name"), "web");
  // An unknown force-new value on an existing object forces its replacement.
  auto slug_unknown = testhost::WithUnknown(known, sdk::cty::Path().Attribute("slug"));
  // The slug would turn out to be the same "web", but an unknown value cannot be compared with the
  // old one, so the plan has to assume a change.
  auto plan = host_->Plan(kType, applied->object, *slug_unknown);
  ASSERT_TRUE(plan);
  EXPECT_EQ(plan->action, Action::Replace);
}

TEST_F(Lifecycle, TenConcurrentAppliesDoNotInterfere) {
  std::vector<std::future<hostrun::Applied>> running;
  for (int i = 0; i < 10; ++i) {
    // `i` is captured by value because the loop goes on changing it while the tasks run.
    running.push_back(std::async(std::launch::async, [this, i] {
      // Doubled braces stand for literal ones in fmt, and {0} is used four times: i = 3 gives name
      // n3, slug s3, size 3 and tag t3. For i = 0 the size is an explicit 0, which must not turn
      // into the default of 2.
      std::string json = fmt::format(R"({{"name":"n{0}","slug":"s{0}","size":{0},"tags":["t{0}"]}})", i);
      auto applied = host_->Apply(kType, Nothing(), *host_->Config(kType, json));
      return applied.value_or(hostrun::Applied());
    }));
  }
  // The results are matched by index, so an answer that reached the wrong apply would show up as a
  // foreign id, name or size.
  for (int i = 0; i < 10; ++i) {
    hostrun::Applied a = running[static_cast<size_t>(i)].get();
    ASSERT_FALSE(a.object.state.IsNull()) << i;
    EXPECT_EQ(Text(a.object.state, "id"), fmt::format("srv-s{}", i));
    EXPECT_EQ(Text(a.object.state, "name"), fmt::format("n{}", i));
    EXPECT_EQ(*a.object.state.Attr("size"), sdk::cty::IntVal(i));
  }
  // Ten servers with one create and one read each.
  EXPECT_EQ(Journal().size(), 20u);
}

TEST_F(Lifecycle, StopCancelsStepsInFlight) {
  // Runs on a thread of its own, because this create does not return until it is canceled and the
  // test has to send the stop meanwhile.
  auto hanging = std::async(std::launch::async, [this] {
    return Apply(Nothing(), R"({"name":"web","slug":"web","fail":"hang"})");
  });
  // Wait until the create is running, then stop.
  ASSERT_EQ(hanging.wait_for(std::chrono::milliseconds(500)), std::future_status::timeout);
  auto stopped =
      testhost::Call(plugin_->provider(), &tfplugin5::Provider::Stub::Stop, tfplugin5::Stop::Request());
  ASSERT_TRUE(stopped);
  ASSERT_EQ(hanging.wait_for(std::chrono::seconds(5)), std::future_status::ready);
  hostrun::Applied a = hanging.get();
  ASSERT_EQ(a.diagnostics.size(), 1u);
  EXPECT_EQ(a.diagnostics[0].summary, "failed to create demo server: context canceled");
  // Unlike the create that fails after its id is set, this one leaves no object behind.
  EXPECT_TRUE(a.object.state.IsNull());
}

}  // namespace
