// The API error status family, written once for the three APIs: the status record (code, message, typed
// details), the detail interface, the base detail, the eight typed details and their list records. Each API
// instantiates it with its own tag (which names its status record), so a detail of one API never occurs in a
// status of another.
//
// Its JSON form is its own: a typed detail is an object of its members with "@type" last, and a details array
// is read element by element, each by the record its "@type" names.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "sdk/openapi/model.h"

namespace status_family {

namespace oa = sdk::openapi;

// Records of one API's family: `Api::kStatusName` is the name of its status record.
template <class Api>
struct BadRequestFieldViolation {
  std::string Description{};  // what is wrong with the field
  std::string Field{};        // the offending field, as the API names it

  static const oa::Table& Fields() {
    static const oa::Table table("CorvellanRPCBadRequestFieldViolation",
                                 {
                                     {"description", &BadRequestFieldViolation::Description},
                                     {"field", &BadRequestFieldViolation::Field},
                                 });
    return table;
  }
  bool operator==(const BadRequestFieldViolation&) const = default;
};

template <class Api>
struct HelpLink {
  std::string Description{};
  std::string URL{};

  static const oa::Table& Fields() {
    static const oa::Table table("CorvellanRPCHelpLink", {
                                                             {"description", &HelpLink::Description},
                                                             {"url", &HelpLink::URL},
                                                         });
    return table;
  }
  bool operator==(const HelpLink&) const = default;
};

template <class Api>
struct PreconditionFailureViolation {
  std::string Description{};
  std::string Subject{};
  std::string Type{};

  static const oa::Table& Fields() {
    static const oa::Table table("CorvellanRPCPreconditionFailureViolation",
                                 {
                                     {"description", &PreconditionFailureViolation::Description},
                                     {"subject", &PreconditionFailureViolation::Subject},
                                     {"type", &PreconditionFailureViolation::Type},
                                 });
    return table;
  }
  bool operator==(const PreconditionFailureViolation&) const = default;
};

template <class Api>
struct QuotaFailureViolation {
  std::string Description{};
  std::string Subject{};

  static const oa::Table& Fields() {
    static const oa::Table table("CorvellanRPCQuotaFailureViolation",
                                 {
                                     {"description", &QuotaFailureViolation::Description},
                                     {"subject", &QuotaFailureViolation::Subject},
                                 });
    return table;
  }
  bool operator==(const QuotaFailureViolation&) const = default;
};

// The detail kinds. `kAtType` is each kind's fixed "@type"; it is not a stored member.

// The base detail; it carries no data.
template <class Api>
struct BaseDetail {
  static constexpr std::string_view kAtType = "apiStatusDetail";
  static const oa::Table& Fields() {
    static const oa::Table table("apiStatusDetail", {});
    return table;
  }
  bool operator==(const BaseDetail&) const = default;
};

template <class Api>
struct BadRequest {
  static constexpr std::string_view kAtType = "corvellan.rpc.BadRequest";
  oa::List<BadRequestFieldViolation<Api>> FieldViolations{};

  static const oa::Table& Fields() {
    static const oa::Table table("CorvellanRPCBadRequest",
                                 {{"fieldViolations", &BadRequest::FieldViolations}});
    return table;
  }
  bool operator==(const BadRequest&) const = default;
};

template <class Api>
struct Help {
  static constexpr std::string_view kAtType = "corvellan.rpc.Help";
  oa::List<HelpLink<Api>> Links{};

  static const oa::Table& Fields() {
    static const oa::Table table("CorvellanRPCHelp", {{"links", &Help::Links}});
    return table;
  }
  bool operator==(const Help&) const = default;
};

template <class Api>
struct LocalizedMessage {
  static constexpr std::string_view kAtType = "corvellan.rpc.LocalizedMessage";
  std::string Locale{};
  std::string Message{};

  static const oa::Table& Fields() {
    static const oa::Table table("CorvellanRPCLocalizedMessage", {
                                                                     {"locale", &LocalizedMessage::Locale},
                                                                     {"message", &LocalizedMessage::Message},
                                                                 });
    return table;
  }
  bool operator==(const LocalizedMessage&) const = default;
};

template <class Api>
struct PreconditionFailure {
  static constexpr std::string_view kAtType = "corvellan.rpc.PreconditionFailure";
  oa::List<PreconditionFailureViolation<Api>> Violations{};

  static const oa::Table& Fields() {
    static const oa::Table table("CorvellanRPCPreconditionFailure",
                                 {{"violations", &PreconditionFailure::Violations}});
    return table;
  }
  bool operator==(const PreconditionFailure&) const = default;
};

template <class Api>
struct QuotaFailure {
  static constexpr std::string_view kAtType = "corvellan.rpc.QuotaFailure";
  oa::List<QuotaFailureViolation<Api>> Violations{};

  static const oa::Table& Fields() {
    static const oa::Table table("CorvellanRPCQuotaFailure", {{"violations", &QuotaFailure::Violations}});
    return table;
  }
  bool operator==(const QuotaFailure&) const = default;
};

template <class Api>
struct RequestInfo {
  static constexpr std::string_view kAtType = "corvellan.rpc.RequestInfo";
  std::string RequestID{};  // the platform's identifier of the failed request
  std::string ServingData{};

  static const oa::Table& Fields() {
    static const oa::Table table("CorvellanRPCRequestInfo", {
                                                                {"requestId", &RequestInfo::RequestID},
                                                                {"servingData", &RequestInfo::ServingData},
                                                            });
    return table;
  }
  bool operator==(const RequestInfo&) const = default;
};

template <class Api>
struct ResourceInfo {
  static constexpr std::string_view kAtType = "corvellan.rpc.ResourceInfo";
  std::string Description{};
  std::string Owner{};
  std::string ResourceName{};
  std::string ResourceType{};

  static const oa::Table& Fields() {
    static const oa::Table table("CorvellanRPCResourceInfo",
                                 {
                                     {"description", &ResourceInfo::Description},
                                     {"owner", &ResourceInfo::Owner},
                                     {"resourceName", &ResourceInfo::ResourceName},
                                     {"resourceType", &ResourceInfo::ResourceType},
                                 });
    return table;
  }
  bool operator==(const ResourceInfo&) const = default;
};

template <class Api>
struct RetryInfo {
  static constexpr std::string_view kAtType = "corvellan.rpc.RetryInfo";
  std::string RetryDelay{};  // the delay, as text

  static const oa::Table& Fields() {
    static const oa::Table table("CorvellanRPCRetryInfo", {{"retryDelay", &RetryInfo::RetryDelay}});
    return table;
  }
  bool operator==(const RetryInfo&) const = default;
};

// A detail kind of any family.
template <class K>
concept DetailKind = oa::HasFields<K> && requires {
  { K::kAtType } -> std::convertible_to<std::string_view>;
};

// The failure of a "@type" that names no kind, or not the kind being read.
sdk::Error InvalidAtType(std::string_view at_type);

// Reads only the "@type" member of a detail (matched like any member, so "@TYPE" counts too).
struct AtTypeProbe {
  std::string AtType{};
  static const oa::Table& Fields();
};

// A detail kind's own reader: its members, then a "@type" that must be its own (also when absent).
template <DetailKind K>
sdk::Status ReadKind(const oa::RawJSON& raw, K& kind) {
  K data{};
  if (auto s = oa::engine::ReadFields(raw, K::Fields(), &data); !s) return s;
  AtTypeProbe probe;
  if (auto s = oa::ReadJSON(raw, probe); !s) return s;
  if (probe.AtType != K::kAtType) return sdk::Fail(InvalidAtType(probe.AtType));
  kind = std::move(data);
  return {};
}

// A detail kind's own writer: its members, then "@type". Escapes "<", ">" and "&" as a standalone text does.
template <DetailKind K>
void WriteKind(oa::JSONWriter& w, const K& kind) {
  oa::JSONWriter::EscapeHTMLScope escape(w);
  w.BeginObject();
  oa::engine::WriteFields(w, K::Fields(), &kind);
  w.Key("@type");
  w.String(K::kAtType);
  w.EndObject();
}

// APIStatusDetail: one detail of a status, of one of the nine kinds.
template <class Api>
class Detail {
 public:
  using Kinds = std::variant<BaseDetail<Api>, BadRequest<Api>, Help<Api>, LocalizedMessage<Api>,
                             PreconditionFailure<Api>, QuotaFailure<Api>, RequestInfo<Api>, ResourceInfo<Api>,
                             RetryInfo<Api>>;

  Detail() = default;  // the base detail
  template <class K>
  requires std::is_constructible_v<Kinds, K> Detail(K kind)
      : kind_(std::move(kind)) {}  // NOLINT: implicit from any kind

  std::string_view AtType() const {
    return std::visit([](const auto& k) { return std::string_view(std::decay_t<decltype(k)>::kAtType); },
                      kind_);
  }
  // A detail's "@type" is fixed by its kind; the text is ignored.
  void SetAtType(std::string_view) {}

  sdk::Status Validate(const oa::Formats* formats = nullptr) const {
    return std::visit([&](const auto& k) { return oa::Validate(k, formats); }, kind_);
  }
  sdk::Status ContextValidate(const oa::ValidationContext& ctx, const oa::Formats* formats = nullptr) const {
    return std::visit([&](const auto& k) { return oa::ContextValidate(k, ctx, formats); }, kind_);
  }

  // The kind's record when the detail is of kind K.
  template <class K>
  const K* As() const {
    return std::get_if<K>(&kind_);
  }
  const Kinds& kind() const { return kind_; }

  bool operator==(const Detail&) const = default;

 private:
  Kinds kind_;
};

// One element of a details array: its "@type" picks the kind, whose own reader then reads the element.
template <class Api>
sdk::Result<Detail<Api>> UnmarshalAPIStatusDetail(const oa::RawJSON& element) {
  AtTypeProbe probe;
  if (auto s = oa::ReadJSON(element, probe); !s) return sdk::Fail(s.error());
  if (probe.AtType.empty()) return sdk::Fail(oa::ValidationError::Required("@type", "body").ToError());
  std::optional<sdk::Result<Detail<Api>>> picked;
  auto try_kind = [&]<class K>(std::in_place_type_t<K>) {
    if (picked || probe.AtType != K::kAtType) return;
    K kind{};
    auto s = oa::ReadJSON(element, kind);
    picked = s ? sdk::Result<Detail<Api>>(Detail<Api>(std::move(kind))) : sdk::Fail(s.error());
  };
  [&]<class... K>(std::variant<K...>*) {
    (try_kind(std::in_place_type<K>), ...);
  }(static_cast<typename Detail<Api>::Kinds*>(nullptr));
  if (!picked) return sdk::Fail(InvalidAtType(probe.AtType));
  return std::move(*picked);
}

template <class Api>
using DetailList = std::optional<std::vector<Detail<Api>>>;

// A details array: null or [] give no list; the first element that fails fails the whole array.
template <class Api>
sdk::Result<DetailList<Api>> UnmarshalAPIStatusDetailSlice(const oa::RawJSON& raw) {
  std::optional<std::vector<oa::RawJSON>> elements;
  if (auto s = oa::ReadJSON(raw, elements); !s) return sdk::Fail(s.error());
  DetailList<Api> details;
  if (!elements || elements->empty()) return details;
  details.emplace();
  for (const oa::RawJSON& element : *elements) {
    auto detail = UnmarshalAPIStatusDetail<Api>(element);
    if (!detail) return sdk::Fail(detail.error());
    details->push_back(std::move(*detail));
  }
  return details;
}
template <class Api>
sdk::Result<DetailList<Api>> UnmarshalAPIStatusDetailSlice(std::string_view text) {
  oa::RawJSON raw;
  if (auto s = oa::ReadJSON(text, raw); !s) return sdk::Fail(s.error());
  return UnmarshalAPIStatusDetailSlice<Api>(raw);
}

// What a status's reader takes from the object before it reads the details.
template <class Api>
struct StatusHead {
  std::int32_t Code{};
  oa::RawJSON Details{};
  std::string Message{};

  static const oa::Table& Fields() {
    static const oa::Table table(Api::kStatusName, {
                                                       {"code", &StatusHead::Code},
                                                       {"details", &StatusHead::Details},
                                                       {"message", &StatusHead::Message},
                                                   });
    return table;
  }
};

// The error status of one API: a gRPC-style code, a message and the typed details.
template <class Api>
class Status {
 public:
  std::int32_t Code{};
  std::string Message{};

  const DetailList<Api>& Details() const { return details_; }
  void SetDetails(DetailList<Api> details) { details_ = std::move(details); }

  // Checks walk the details, each detail's own checks (which always pass).
  static const oa::Table& Fields() {
    static const oa::Table table(Api::kStatusName, {
                                                       {"code", &Status::Code},
                                                       {"details", &Status::details_},
                                                       {"message", &Status::Message},
                                                   });
    return table;
  }

  // Replaces the whole status on success; an absent "details" member, null and [] all give no details.
  sdk::Status UnmarshalJSON(const oa::RawJSON& raw) {
    StatusHead<Api> head;
    if (auto s = oa::ReadJSON(raw, head); !s) return s;
    DetailList<Api> details;
    if (!head.Details.IsNull()) {
      auto read = UnmarshalAPIStatusDetailSlice<Api>(head.Details);
      if (read) {
        details = std::move(*read);
      } else if (!read.error().template Find<oa::EndOfInput>()) {
        return sdk::Fail(read.error());
      }
    }
    Code = head.Code;
    Message = std::move(head.Message);
    details_ = std::move(details);
    return {};
  }

  // "code" and "message" when set, then "details" (null when there is no list).
  void MarshalJSON(oa::JSONWriter& w) const {
    oa::JSONWriter::EscapeHTMLScope escape(w);
    w.BeginObject();
    if (Code != 0) {
      w.Key("code");
      w.Int(Code);
    }
    if (!Message.empty()) {
      w.Key("message");
      w.String(Message);
    }
    w.Key("details");
    oa::engine::Write(w, oa::TypeOf<DetailList<Api>>(), &details_);
    w.EndObject();
  }

  bool operator==(const Status&) const = default;

 private:
  DetailList<Api> details_;
};

}  // namespace status_family

namespace sdk::openapi {

template <status_family::DetailKind K>
struct CustomJSON<K> {
  static sdk::Status Read(const RawJSON& raw, K& kind) { return status_family::ReadKind(raw, kind); }
  static void Write(JSONWriter& w, const K& kind) { status_family::WriteKind(w, kind); }
};

template <class Api>
struct CustomJSON<status_family::Detail<Api>> {
  static sdk::Status Read(const RawJSON& raw, status_family::Detail<Api>& detail) {
    auto read = status_family::UnmarshalAPIStatusDetail<Api>(raw);
    if (!read) return sdk::Fail(read.error());
    detail = std::move(*read);
    return {};
  }
  static void Write(JSONWriter& w, const status_family::Detail<Api>& detail) {
    std::visit([&](const auto& kind) { status_family::WriteKind(w, kind); }, detail.kind());
  }
};

template <class Api>
struct CustomJSON<status_family::Status<Api>> {
  static sdk::Status Read(const RawJSON& raw, status_family::Status<Api>& status) {
    return status.UnmarshalJSON(raw);
  }
  static void Write(JSONWriter& w, const status_family::Status<Api>& status) { status.MarshalJSON(w); }
};

}  // namespace sdk::openapi
