// Parameters records of API operations. Each record is a plain struct of its parameters, derives from
// Params<itself> for the timeout, context and HTTP client, and lists its parameters once, in writing order,
// in a table; the kind of each parameter (path, query text, boolean, date-time or list, body) follows from
// the member's type:
//
//   struct GetThingParams : common_client::Params<GetThingParams> {
//     std::optional<std::string> Filter;  // query text
//     std::string StackID;                // path
//     COMMON_CLIENT_ACCESSORS(Filter)
//     COMMON_CLIENT_ACCESSORS(StackID)
//     static const common_client::ParamTable<GetThingParams>& Table() {
//       static const common_client::ParamTable<GetThingParams> table{
//           {"filter", &GetThingParams::Filter},
//           {"stack_id", &GetThingParams::StackID},
//       };
//       return table;
//     }
//   };
#pragma once

#include <chrono>
#include <concepts>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sdk/base/context.h"
#include "sdk/base/error.h"
#include "sdk/http/client.h"
#include "sdk/openapi/model.h"
#include "sdk/rest/request.h"

// The With and Set accessors of one parameter field, inside the record's body: WithStackID returns the record
// so that calls chain, SetStackID returns nothing.
#define COMMON_CLIENT_ACCESSORS(Field)         \
  Record& With##Field(decltype(Field) value) { \
    Field = std::move(value);                  \
    return static_cast<Record&>(*this);        \
  }                                            \
  void Set##Field(decltype(Field) value) { Field = std::move(value); }

namespace common_client {

namespace oa = sdk::openapi;

// Binding of one parameter by its kind; each skips what the wire must not carry.
// Path: always, also when empty; the runtime escapes it as one segment.
sdk::Status BindParam(sdk::rest::ClientRequest& r, std::string_view name, const std::string& value);
// Query text: when present and not empty.
sdk::Status BindParam(sdk::rest::ClientRequest& r, std::string_view name,
                      const std::optional<std::string>& value);
// Query boolean: when present, as "true" or "false".
sdk::Status BindParam(sdk::rest::ClientRequest& r, std::string_view name, const std::optional<bool>& value);
// Query date-time: when present, in the records' date-time form.
sdk::Status BindParam(sdk::rest::ClientRequest& r, std::string_view name,
                      const std::optional<oa::DateTime>& value);
// Query list of text: when the list exists, its items joined with "," into one value; an empty list puts
// nothing on the wire.
sdk::Status BindParam(sdk::rest::ClientRequest& r, std::string_view name,
                      const std::optional<std::vector<std::string>>& value);
// Body: when present, the record's JSON text in the request-body form.
template <class Body>
requires oa::HasFields<Body> || oa::HasCustomJSON<Body> sdk::Status BindParam(
    sdk::rest::ClientRequest& r, std::string_view, const std::optional<Body>& body) {
  if (!body) return {};
  auto text = oa::WriteJSON(*body, oa::JSONForm::RequestBody);
  if (!text) return sdk::Fail(std::move(text.error()));
  return r.SetBodyParam(std::move(*text));
}

// The wire name of the body parameter.
inline constexpr std::string_view kBody = "body";

// One parameter of a record: its wire name and how it binds.
template <class Record>
class Param {
 public:
  // `Owner` is the record or one of its bases (PagedParams).
  template <class Member, class Owner>
  requires std::derived_from<Record, Owner> Param(std::string_view name,
                                                  Member Owner::*member)  // NOLINT: implicit for brace lists
      : name_(name),
        bind_([member](const Record& record, sdk::rest::ClientRequest& r, std::string_view name) {
          return BindParam(r, name, record.*member);
        }) {}

  std::string_view name() const { return name_; }
  sdk::Status Bind(const Record& record, sdk::rest::ClientRequest& r) const {
    return bind_(record, r, name_);
  }

 private:
  std::string_view name_;
  std::function<sdk::Status(const Record&, sdk::rest::ClientRequest&, std::string_view)> bind_;
};

// The parameters of a record in writing order: the alphabetical order of their field names.
template <class Record>
class ParamTable {
 public:
  ParamTable(std::initializer_list<Param<Record>> params) : params_(params) {}
  const std::vector<Param<Record>>& params() const { return params_; }

 private:
  std::vector<Param<Record>> params_;
};

// What every parameters record has besides its parameters: the timeout, the context and the HTTP client,
// their accessors, the defaults and the request writer. A record built field by field has a timeout of zero;
// New() gives the runtime's default of 30 seconds.
template <class Self>
class Params {
 public:
  using Record = Self;

  // A record with the runtime's default timeout and nothing else; no parameter defaults are filled in.
  static Self New() {
    Self record;
    static_cast<Params&>(record).timeout_ = sdk::rest::kDefaultTimeout;
    return record;
  }

  // The cancellation and deadline of the exchange; with one, the timeout has no effect.
  std::optional<sdk::Context> Context;
  // Replaces the runtime's HTTP client for this call.
  std::shared_ptr<const sdk::http::Client> HTTPClient;

  Self& WithTimeout(std::chrono::nanoseconds timeout) {
    SetTimeout(timeout);
    return self();
  }
  void SetTimeout(std::chrono::nanoseconds timeout) { timeout_ = timeout; }
  std::chrono::nanoseconds timeout() const { return timeout_; }

  Self& WithContext(std::optional<sdk::Context> context) {
    SetContext(std::move(context));
    return self();
  }
  void SetContext(std::optional<sdk::Context> context) { Context = std::move(context); }

  Self& WithHTTPClient(std::shared_ptr<const sdk::http::Client> client) {
    SetHTTPClient(std::move(client));
    return self();
  }
  void SetHTTPClient(std::shared_ptr<const sdk::http::Client> client) { HTTPClient = std::move(client); }

  // Where the record declares `static Self Defaults()`, replaces the record by those defaults, keeping only
  // the timeout, the context and the HTTP client; otherwise does nothing.
  void SetDefaults() {
    if constexpr (requires { Self::Defaults(); }) {
      Self fresh = Self::Defaults();
      static_cast<Params&>(fresh).timeout_ = timeout_;
      fresh.Context = std::move(Context);
      fresh.HTTPClient = std::move(HTTPClient);
      self() = std::move(fresh);
    }
  }
  Self& WithDefaults() {
    SetDefaults();
    return self();
  }

  // Sets the request's timeout, then binds the parameters in table order; the first failure ends the writing.
  sdk::Status WriteToRequest(sdk::rest::ClientRequest& r,
                             const oa::Formats& /*formats: no parameter uses it*/) const {
    if (auto s = r.SetTimeout(timeout_); !s) return s;
    for (const auto& param : Self::Table().params()) {
      if (auto s = param.Bind(self(), r); !s) return s;
    }
    return {};
  }

 private:
  Self& self() { return static_cast<Self&>(*this); }
  const Self& self() const { return static_cast<const Self&>(*this); }

  std::chrono::nanoseconds timeout_{0};
};

// For records of operations that have a query parameter named "timeout": WithTimeout and SetTimeout are that
// parameter's (the record declares them), and the client-side timeout is the request timeout.
template <class Self>
class RequestTimeoutParams : public Params<Self> {
 public:
  Self& WithRequestTimeout(std::chrono::nanoseconds timeout) { return Params<Self>::WithTimeout(timeout); }
  void SetRequestTimeout(std::chrono::nanoseconds timeout) { Params<Self>::SetTimeout(timeout); }
  std::chrono::nanoseconds requestTimeout() const { return Params<Self>::timeout(); }

 private:
  // Hidden so that the client-side timeout is reached by its own name alone.
  using Params<Self>::WithTimeout;
  using Params<Self>::SetTimeout;
  using Params<Self>::timeout;
};

// The four paging parameters of list operations, for records that derive from it instead of Params. Their
// places in the record's table are the record's own (the alphabetical order of all its field names).
template <class Self>
struct PagedParams : Params<Self> {
  using Record = Self;

  std::optional<std::string> PageRequestAfter;   // cursor: the items after this one
  std::optional<std::string> PageRequestFilter;  // filter expression, passed on unchanged
  std::optional<std::string> PageRequestFirst;   // page size, a decimal count carried as text
  std::optional<std::string> PageRequestSortBy;  // sort key, passed on unchanged

  COMMON_CLIENT_ACCESSORS(PageRequestAfter)
  COMMON_CLIENT_ACCESSORS(PageRequestFilter)
  COMMON_CLIENT_ACCESSORS(PageRequestFirst)
  COMMON_CLIENT_ACCESSORS(PageRequestSortBy)
};

}  // namespace common_client
