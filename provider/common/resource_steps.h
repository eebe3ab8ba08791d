// What the steps of every resource share: the one error diagnostic a failed step hands the host, the
// translation of a failed API call into it, the recognition of an object the platform no longer holds, and
// the provider configuration the step runs with.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "provider/config.h"
#include "sdk/base/context.h"
#include "sdk/base/error.h"
#include "sdk/schema/diagnostics.h"
#include "sdk/schema/resource_data.h"
#include "sdk/schema/schema.h"

namespace provider {

// One error diagnostic whose summary is the whole message.
sdk::schema::Diagnostics StepError(std::string message);
// A failed API call: "<action>: <the error as NewCorvellanError puts it>".
sdk::schema::Diagnostics CallError(std::string_view action, const sdk::Error& error);

// An answer that names no object, refused before anything is stored so that empty texts never replace the
// state: "<action>: the answer holds no <record> ID".
sdk::schema::Diagnostics AnswerWithoutID(std::string_view action, std::string_view record);

// Why a step reads an object: to refresh it, or to read back what a create or an update just wrote.
enum class ReadFor { Refresh, Create, Update };
// "the <what> was created but could not be read back", or "... updated ..." after an update.
std::string UnreadAfterWrite(std::string_view what, ReadFor purpose);

// Whether a call failed with a 404. Only an operation's catch-all answer carries a status code, so transport
// failures and the 401 and 500 answers never count as a missing object. Ask before translating the error.
template <class DefaultAnswer>
bool IsNotFound(const sdk::Error& error) {
  const auto* answer = error.Find<DefaultAnswer>();
  return answer != nullptr && answer->Code() == 404;
}

// What a failed read call leaves. A refresh that meets a 404 finds the object gone: the ID is cleared and
// there is nothing to report; any other failure of a refresh is "<action>: <error>". A read back follows a
// write that the platform accepted, so any failure there (a 404 of an object the platform is still
// propagating, a 5xx, a time-out) is an error that keeps the ID, "the <what> was created (or updated) but
// could not be read back: <error>": the user learns that the write took effect, and answering no object
// would lose an object that exists, which the host refuses after a create or an update that reported no
// error.
//
// An update call that meets a 404 is reported like any other failure (CallError), for the same reason.
template <class DefaultAnswer>
sdk::schema::Diagnostics GoneOrFailed(const sdk::Error& error, sdk::schema::ResourceData& data,
                                      std::string_view action, std::string_view what, ReadFor purpose) {
  if (purpose != ReadFor::Refresh) return CallError(UnreadAfterWrite(what, purpose), error);
  if (!IsNotFound<DefaultAnswer>(error)) return CallError(action, error);
  data.SetId("");
  return {};
}

// Runs a step with the provider's configuration and the API client root it calls (`root`, a member of
// Config). The framework hands every step the meta value that the configure hook made, so anything else
// means the provider was never configured.
template <class Root, class Step>
sdk::schema::Diagnostics WithProviderConfig(const sdk::schema::Meta& meta,
                                            std::shared_ptr<Root> Config::*root, Step step) {
  const Config* config = ConfigFromMeta(meta);
  if (config == nullptr || !(config->*root)) return StepError("the provider is not configured");
  return step(*config);
}

// The same for the resources of the networking API.
template <class Step>
sdk::schema::Diagnostics WithNetworkingConfig(const sdk::schema::Meta& meta, Step step) {
  return WithProviderConfig(meta, &Config::brenvossNetworking, std::move(step));
}

// Runs `step` with the two parts of a composite resource ID as `parse` splits them. An ID that does not split
// fails before any request, with "failed to parse <what> ID (<the ID>): <why>".
template <class Parse, class Step>
sdk::schema::Diagnostics WithCompositeID(const sdk::schema::ResourceData& data, std::string_view what,
                                         Parse parse, Step step) {
  const std::string id = data.Id();
  auto parts = parse(id);
  if (!parts) {
    return StepError(std::string("failed to parse ") + std::string(what) + " ID (" + id +
                     "): " + parts.error().message());
  }
  return step(parts->first, parts->second);
}

// The importer of a resource whose import ID is its resource ID: the data as given, for the read that
// follows.
sdk::Result<std::vector<sdk::schema::ResourceData>> importByResourceID(const sdk::Context& ctx,
                                                                       sdk::schema::ResourceData& data,
                                                                       const sdk::schema::Meta& meta);

}  // namespace provider
