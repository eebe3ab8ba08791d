/*
 * Fills unset values of a configuration from environment variables and static defaults and checks
 * the result attribute by attribute. Each test decodes JSON against the type its schema implies,
 * sets the environment through Env guards and then calls ApplyDefaults. The environment is read
 * during that call, so the guards must be alive at that point.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "sdk/cty/json.h"
#include "sdk/schema/core_schema.h"
#include "sdk/schema/defaults.h"
#include "tests/support/demo_provider/demo_provider.h"

namespace {

using namespace sdk::schema;
using namespace sdk::cty;

// Sets or clears an environment variable for the lifetime of the guard.
class Env {
 public:
  // Keeps the pointer and not a copy of the name, so the name must outlive the guard, as string
  // literals do.
  Env(const char* name, const char* value) : name_(name) {
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  // Leaves the variable unset and does not bring back a value it had before the guard.
  ~Env() { unsetenv(name_); }

 private:
  const char* name_;
};

// Attributes missing from the JSON come out as nulls of their type, which is what ApplyDefaults
// looks for.
Value Settings(const SchemaMap& schema, std::string_view json) {
  auto v = DecodeJson(json, ImpliedType(ToCoreBlock(schema, BlockKind::Provider)));
  EXPECT_TRUE(v.has_value());
  return *v;
}

TEST(Defaults, SettingsComeFromTheEnvironmentThenStaticDefaults) {
  const Provider p = demo::NewProvider();
  struct Case {
    const char* token_env;
    const char* region_env;
    std::string config;
    Value token, region, retries;
  };
  // A configured value wins over the environment, and that over the static default. A configured 0
  // for retries counts as set, so the default of 3 does not replace it.
  Case cases[] = {
      {nullptr, nullptr, "{}", NullVal(Type::String()), StringVal("eu-1"), IntVal(3)},
      {"t-env", "us-2", "{}", StringVal("t-env"), StringVal("us-2"), IntVal(3)},
      {"t-env", "us-2", R"({"token":"t-cfg","region":"ap-3","retries":0})", StringVal("t-cfg"),
       StringVal("ap-3"), IntVal(0)},
      {"", "", "{}", NullVal(Type::String()), StringVal("eu-1"), IntVal(3)},  // empty means unset
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.config);
    Env token("DEMO_TOKEN", c.token_env), region("DEMO_REGION", c.region_env);
    auto filled = ApplyDefaults(p.schema, Settings(p.schema, c.config));
    ASSERT_TRUE(filled.has_value()) << filled.error().message();
    EXPECT_EQ(*filled->Attr("token"), c.token);
    EXPECT_EQ(*filled->Attr("region"), c.region);
    EXPECT_EQ(*filled->Attr("retries"), c.retries);
    EXPECT_TRUE(filled->Attr("fail")->IsNull());
  }
}

TEST(Defaults, ReachNestedBlocksAndKeepConfiguredValues) {
  const Provider p = demo::NewProvider();
  const SchemaMap& widget = p.resources.at("demo_widget").schema;
  // The first rule leaves protocol out and gets "tcp"; the second sets "udp" and keeps it.
  // Defaults apply to each element on its own.
  auto config = DecodeJson(R"({"name":"w","rule":[{"path":"/"},{"path":"/x","protocol":"udp"}]})",
                           ImpliedType(ToCoreBlock(widget, BlockKind::Resource)));
  ASSERT_TRUE(config.has_value());
  auto filled = ApplyDefaults(widget, *config);
  ASSERT_TRUE(filled.has_value());
  EXPECT_EQ(*filled->Attr("size"), IntVal(1));
  EXPECT_EQ(*filled->Attr("enabled"), BoolVal(true));
  EXPECT_EQ(*filled->Attr("visibility"), StringVal("PRIVATE"));
  EXPECT_EQ(*filled->Attr("rule")->Elements()[0].Attr("protocol"), StringVal("tcp"));
  EXPECT_EQ(*filled->Attr("rule")->Elements()[1].Attr("protocol"), StringVal("udp"));
  // Filling in defaults may change values but never the type, which the schema fixes.
  EXPECT_EQ(filled->type(), config->type());
}

TEST(Defaults, EnvironmentTextBecomesTheAttributeType) {
  SchemaMap schema = {{"port", Schema::Int().Optional().EnvDefault("DEMO_PORT")},
                      {"debug", Schema::Bool().Optional().EnvDefault("DEMO_DEBUG")}};
  Value empty = Settings(schema, "{}");
  {
    Env port("DEMO_PORT", "8080"), debug("DEMO_DEBUG", "true");
    auto filled = ApplyDefaults(schema, empty);
    ASSERT_TRUE(filled.has_value());
    EXPECT_EQ(*filled->Attr("port"), IntVal(8080));
    EXPECT_EQ(*filled->Attr("debug"), BoolVal(true));
  }
  {
    // The guards of the block above have ended, so DEMO_DEBUG is unset here.
    Env port("DEMO_PORT", "");
    auto filled = ApplyDefaults(schema, empty);
    ASSERT_TRUE(filled.has_value());
    EXPECT_TRUE(filled->Attr("port")->IsNull()) << "an empty variable is treated as unset";
  }
  Env port("DEMO_PORT", "eighty");
  auto bad = ApplyDefaults(schema, empty);
  ASSERT_FALSE(bad.has_value());
  // The text starts with the attribute's name, and the same place is attached as a path for
  // callers that need it in structured form.
  EXPECT_EQ(bad.error().message(), "port: invalid default: a string default cannot be used as a number");
  ASSERT_NE(bad.error().Find<PathDetail>(), nullptr);
  EXPECT_EQ(bad.error().Find<PathDetail>()->path, Path().Attribute("port"));
}

}  // namespace
