/*
 * Builds, once per process, the rows that Operations() hands to the table-driven tests. Build()
 * fills a parameter object for an operation, pairs it with a lambda that makes the call on the
 * client, and adds the path, query and answer expected of it; MakeRow passes these to the shared
 * builder in client_table. The constants at the top feed both sides: the raw values go into the
 * parameters and their hand-escaped forms into the expected paths, so a value and its escaped form
 * must change together. They are built during static initialisation, so Operations() must not be
 * called from another file's static initialiser.
 */
#include "tests/api/workload_client/operations.h"

#include <utility>

namespace workload_client_test {
namespace {

namespace oa = sdk::openapi;
namespace wm = workload_models;
using workload_client::Brenvoss;

// Distinctive path values: each must reach the server as one escaped segment.
const std::string kStack = "st 1/x";  // st%201%2Fx
// Dots are unreserved in URLs, so an ordinary percent-encoder leaves them alone; the expected
// %2E%2E needs the client to treat this value specially. Sent bare, "/workloads/../instances"
// would resolve to "/instances" and lose the workload segment.
const std::string kWorkload = "..";   // %2E%2E
// The single dot is the other special segment: "/instances/." resolves to "/instances/", which
// would turn a request for one instance into one for the list.
const std::string kInstance = ".";    // %2E
// An unescaped slash would add a segment and change which operation is addressed: deleting the
// family "a/b" would become a DELETE on "/images/a/b", which matches the pattern for family "a"
// and tag "b".
const std::string kFamily = "a/b";    // a%2Fb
// An unescaped question mark would end the path, leaving the tag "v1" and an empty query.
const std::string kTag = "v1?";       // v1%3F
// Written out by hand rather than run through an encoder, so that a mistake in the client's
// escaping cannot cancel itself out in the expected text. In a path the space becomes %20; in the
// query texts further down it becomes "+".
const std::string kStackRoot = "/workload/v1/stacks/st%201%2Fx";
// Must stay below kStackRoot: constants of one file are initialised in the order they are defined,
// and this one reads the other while it is being built. It addresses the instance "." of the
// workload "..", and longer paths such as "/logs" are appended to it.
const std::string kInstancePath = kStackRoot + "/workloads/%2E%2E/instances/%2E";
// Two escaped values stand side by side here, so a slash that leaked out of the family would shift
// the tag by one segment. The deprecation row appends "/deprecation" to this path.
const std::string kImagePath = kStackRoot + "/images/a%2Fb/v1%3F";
// 10:11:12.123456789 at an offset of 7200 seconds. The expected queries show three fraction digits
// and the offset kept, 10:11:12.123+02:00, while the same instant moved to offset 0 with In(0)
// reads 08:11:12.123Z. The plus of the offset has to arrive as %2B, because a bare plus in a query
// is read as a space.
const auto kSince = oa::DateTime::FromCivil(2024, 6, 7, 10, 11, 12, 123456789, 2 * 3600);

using client_table::kErrorAnswers;
using client_table::Parse;

// Fixes the status model and the client type, so that a row names just its operation type and the
// rest is deduced. The arguments are forwarded unchanged, which lets the temporary parameter
// objects arrive as rvalues. The builder is called by its qualified name because this wrapper
// shares that name.
template <class Op, class... Args>
Row MakeRow(Args&&... args) {
  return client_table::MakeRow<wm::CorvellanapiStatus, Op, Brenvoss>(std::forward<Args>(args)...);
}

// The arguments of a row run in a fixed order: name, group, method, path pattern, success status,
// error answers, call, parameters, encoded path, encoded query, answer text. Many of them are
// plain strings, so two swapped ones still compile. Rows with status 204 have an empty answer
// text. The lambdas take the parameters by value and move them into the call, so a call consumes
// its own copy.
std::vector<Row> Build() {
  namespace wl = workload_client::workloads;
  namespace is = workload_client::instances;
  namespace in = workload_client::instance;
  namespace il = workload_client::instance_logs;
  namespace me = workload_client::metrics;
  namespace ir = workload_client::infrastructure;
  namespace vm = workload_client::virtual_machine_images;
  // Doubles as the request body of the create, put and update rows and as the answer of those rows
  // and the get row. It therefore has to parse as three different request types, which share the
  // "workload" key.
  const std::string workload = R"({"workload":{"name":"w"}})";
  // The answer of the rows that return lists. It carries a page cursor and no results, so these
  // rows do not depend on the type of the listed items.
  const std::string page = R"({"pageInfo":{"endCursor":"c"}})";
  // The request body of the create and update image rows, and the answer of those, of the get row
  // and of the deprecation row. The last one sends a different body, a deprecation date, and still
  // gets an image back.
  const std::string image = R"({"image":{"family":"f"}})";
  // Already contains the escaped stack. Rows for a single workload append "/%2E%2E" by hand, which
  // gives the same prefix that kInstancePath starts with.
  const std::string wl_path = kStackRoot + "/workloads";
  // Used bare for the image list and with "/a%2Fb" for the rows that address a whole family; with
  // the tag added as well it would equal kImagePath.
  const std::string img_path = kStackRoot + "/images";

  // The expected queries pin down several encoding rules. Parameters come out sorted by key, not
  // in the order they were set: start_date follows region although it is set first. Empty texts
  // are left out, as with granularity and tail_lines, but a false flag is sent, as in
  // follow=false. List items are joined with commas, so {"a,b", "c"} becomes a%2Cb%2Cc and the
  // comma inside the first item looks like a separator. Text is not checked for meaning:
  // since_seconds goes out as not+a+number.
  return {
      MakeRow<wl::CreateWorkloadOperation>(
          "CreateWorkload", "workloads", "POST", "/workload/v1/stacks/{stack_id}/workloads", 200,
          kErrorAnswers, [](Brenvoss& b, auto p) { return b.Workloads->CreateWorkload(std::move(p)); },
          wl::CreateWorkloadParams{}.WithStackID(kStack).WithBody(
              Parse<wm::V1CreateWorkloadRequest>(workload)),
          wl_path, "", workload),
      MakeRow<wl::DeleteWorkloadOperation>(
          "DeleteWorkload", "workloads", "DELETE", "/workload/v1/stacks/{stack_id}/workloads/{workload_id}",
          204, kErrorAnswers, [](Brenvoss& b, auto p) { return b.Workloads->DeleteWorkload(std::move(p)); },
          wl::DeleteWorkloadParams{}.WithStackID(kStack).WithWorkloadID(kWorkload), wl_path + "/%2E%2E", "",
          ""),
      MakeRow<wl::GetWorkloadOperation>(
          "GetWorkload", "workloads", "GET", "/workload/v1/stacks/{stack_id}/workloads/{workload_id}", 200,
          kErrorAnswers, [](Brenvoss& b, auto p) { return b.Workloads->GetWorkload(std::move(p)); },
          wl::GetWorkloadParams{}.WithStackID(kStack).WithWorkloadID(kWorkload), wl_path + "/%2E%2E", "",
          workload),
      MakeRow<wl::GetWorkloadsOperation>(
          "GetWorkloads", "workloads", "GET", "/workload/v1/stacks/{stack_id}/workloads", 200, kErrorAnswers,
          [](Brenvoss& b, auto p) { return b.Workloads->GetWorkloads(std::move(p)); },
          wl::GetWorkloadsParams{}
              .WithStackID(kStack)
              .WithPageRequestAfter("c 1")
              .WithPageRequestFilter("")
              .WithPageRequestFirst("50"),
          wl_path, "page_request.after=c+1&page_request.first=50", page),
      MakeRow<wl::PutWorkloadOperation>(
          "PutWorkload", "workloads", "PUT", "/workload/v1/stacks/{stack_id}/workloads/{workload_id}", 200,
          kErrorAnswers, [](Brenvoss& b, auto p) { return b.Workloads->PutWorkload(std::move(p)); },
          wl::PutWorkloadParams{}.WithStackID(kStack).WithWorkloadID(kWorkload).WithBody(
              Parse<wm::V1PutWorkloadRequest>(workload)),
          wl_path + "/%2E%2E", "", workload),
      MakeRow<wl::UpdateWorkloadOperation>(
          "UpdateWorkload", "workloads", "PATCH", "/workload/v1/stacks/{stack_id}/workloads/{workload_id}",
          200, kErrorAnswers, [](Brenvoss& b, auto p) { return b.Workloads->UpdateWorkload(std::move(p)); },
          wl::UpdateWorkloadParams{}.WithStackID(kStack).WithWorkloadID(kWorkload).WithBody(
              Parse<wm::V1UpdateWorkloadRequest>(workload)),
          wl_path + "/%2E%2E", "", workload),
      MakeRow<is::GetWorkloadInstanceOperation>(
          "GetWorkloadInstance", "instances", "GET",
          "/workload/v1/stacks/{stack_id}/workloads/{workload_id}/instances/{instance_name}", 200,
          kErrorAnswers, [](Brenvoss& b, auto p) { return b.Instances->GetWorkloadInstance(std::move(p)); },
          is::GetWorkloadInstanceParams{}.WithStackID(kStack).WithWorkloadID(kWorkload).WithInstanceName(
              kInstance),
          kInstancePath, "", R"({"instance":{"name":"i"}})"),
      MakeRow<is::GetWorkloadInstancesOperation>(
          "GetWorkloadInstances", "instances", "GET",
          "/workload/v1/stacks/{stack_id}/workloads/{workload_id}/instances", 200, kErrorAnswers,
          [](Brenvoss& b, auto p) { return b.Instances->GetWorkloadInstances(std::move(p)); },
          is::GetWorkloadInstancesParams{}
              .WithStackID(kStack)
              .WithWorkloadID(kWorkload)
              .WithPageRequestAfter("c/2")
              .WithPageRequestFilter("a=b")
              .WithPageRequestSortBy("name desc"),
          wl_path + "/%2E%2E/instances",
          "page_request.after=c%2F2&page_request.filter=a%3Db&page_request.sort_by=name+desc", page),
      MakeRow<is::RestartInstanceOperation>(
          "RestartInstance", "instances", "POST",
          "/workload/v1/stacks/{stack_id}/workloads/{workload_id}/instances/{instance_name}/power/restart",
          204, kErrorAnswers, [](Brenvoss& b, auto p) { return b.Instances->RestartInstance(std::move(p)); },
          is::RestartInstanceParams{}.WithStackID(kStack).WithWorkloadID(kWorkload).WithInstanceName(
              kInstance),
          kInstancePath + "/power/restart", "", ""),
      MakeRow<in::GetWorkloadInstanceInitialPasswordOperation>(
          "GetWorkloadInstanceInitialPassword", "instance", "GET",
          "/workload/v1/stacks/{stack_id}/workloads/{workload_id}/instances/{instance_name}/passwords/"
          "initial",
          200, kErrorAnswers,
          [](Brenvoss& b, auto p) { return b.Instance->GetWorkloadInstanceInitialPassword(std::move(p)); },
          in::GetWorkloadInstanceInitialPasswordParams{}
              .WithStackID(kStack)
              .WithWorkloadID(kWorkload)
              .WithInstanceName(kInstance),
          kInstancePath + "/passwords/initial", "", R"({"password":"initial-secret"})"),
      MakeRow<il::GetLogsOperation>(
          "GetLogs", "instance_logs", "GET",
          "/workload/v1/stacks/{stack_id}/workloads/{workload_id}/instances/{instance_name}/logs", 200,
          kErrorAnswers, [](Brenvoss& b, auto p) { return b.InstanceLogs->GetLogs(std::move(p)); },
          il::GetLogsParams{}
              .WithStackID(kStack)
              .WithWorkloadID(kWorkload)
              .WithInstanceName(kInstance)
              .WithContainerName("web")
              .WithFollow(false)
              .WithLimitBytes("10")
              .WithPrevious(true)
              .WithSinceSeconds("not a number")
              .WithSinceTime(kSince)
              .WithTailLines("")
              .WithTimestamps(true),
          kInstancePath + "/logs",
          "container_name=web&follow=false&limit_bytes=10&previous=true&since_seconds=not+a+number"
          "&since_time=2024-06-07T10%3A11%3A12.123%2B02%3A00&timestamps=true",
          R"({"bytes":"aGk="})"),
      MakeRow<me::GetMetricsOperation>(
          "GetMetrics", "metrics", "GET", "/workload/v1/stacks/{stack_id}/metrics", 200, kErrorAnswers,
          [](Brenvoss& b, auto p) { return b.Metrics->GetMetrics(std::move(p)); },
          me::GetMetricsParams{}
              .WithStackID(kStack)
              .WithStartDate(kSince.In(0))
              .WithEndDate(kSince)
              .WithGranularity("")
              .WithGrouping(std::vector<std::string>{"a,b", "c"})
              .WithInstanceName("i")
              .WithRegion("eu")
              .WithType("CPU")
              .WithWorkloadID("w"),
          kStackRoot + "/metrics",
          "end_date=2024-06-07T10%3A11%3A12.123%2B02%3A00&grouping=a%2Cb%2Cc&instance_name=i&region=eu"
          "&start_date=2024-06-07T08%3A11%3A12.123Z&type=CPU&workload_id=w",
          R"({"status":"success"})"),
      MakeRow<ir::GetLocationsOperation>(
          "GetLocations", "infrastructure", "GET", "/workload/v1/locations", 200, kErrorAnswers,
          [](Brenvoss& b, auto p) { return b.Infrastructure->GetLocations(std::move(p)); },
          ir::GetLocationsParams{}.WithPageRequestFirst("10"), "/workload/v1/locations",
          "page_request.first=10", page),
      MakeRow<vm::CreateImageOperation>(
          "CreateImage", "virtual_machine_images", "POST",
          "/workload/v1/stacks/{stack_id}/images/{image_family}/{image_tag}", 200, kErrorAnswers,
          [](Brenvoss& b, auto p) { return b.VirtualMachineImages->CreateImage(std::move(p)); },
          vm::CreateImageParams{}.WithStackID(kStack).WithImageFamily(kFamily).WithImageTag(kTag).WithBody(
              Parse<wm::V1CreateImageRequest>(image)),
          kImagePath, "", image),
      MakeRow<vm::DeleteImageOperation>(
          "DeleteImage", "virtual_machine_images", "DELETE",
          "/workload/v1/stacks/{stack_id}/images/{image_family}/{image_tag}", 204, kErrorAnswers,
          [](Brenvoss& b, auto p) { return b.VirtualMachineImages->DeleteImage(std::move(p)); },
          vm::DeleteImageParams{}.WithStackID(kStack).WithImageFamily(kFamily).WithImageTag(kTag), kImagePath,
          "", ""),
      MakeRow<vm::DeleteImagesForFamilyOperation>(
          "DeleteImagesForFamily", "virtual_machine_images", "DELETE",
          "/workload/v1/stacks/{stack_id}/images/{image_family}", 204, kErrorAnswers,
          [](Brenvoss& b, auto p) { return b.VirtualMachineImages->DeleteImagesForFamily(std::move(p)); },
          vm::DeleteImagesForFamilyParams{}.WithStackID(kStack).WithImageFamily(kFamily), img_path + "/a%2Fb",
          "", ""),
      MakeRow<vm::GetImageOperation>(
          "GetImage", "virtual_machine_images", "GET",
          "/workload/v1/stacks/{stack_id}/images/{image_family}/{image_tag}", 200, kErrorAnswers,
          [](Brenvoss& b, auto p) { return b.VirtualMachineImages->GetImage(std::move(p)); },
          vm::GetImageParams{}.WithStackID(kStack).WithImageFamily(kFamily).WithImageTag(kTag), kImagePath,
          "", image),
      MakeRow<vm::GetImagesOperation>(
          "GetImages", "virtual_machine_images", "GET", "/workload/v1/stacks/{stack_id}/images", 200,
          kErrorAnswers, [](Brenvoss& b, auto p) { return b.VirtualMachineImages->GetImages(std::move(p)); },
          vm::GetImagesParams{}.WithStackID(kStack).WithDeprecated(false), img_path, "deprecated=false",
          page),
      MakeRow<vm::GetImagesForFamilyOperation>(
          "GetImagesForFamily", "virtual_machine_images", "GET",
          "/workload/v1/stacks/{stack_id}/images/{image_family}", 200, kErrorAnswers,
          [](Brenvoss& b, auto p) { return b.VirtualMachineImages->GetImagesForFamily(std::move(p)); },
          vm::GetImagesForFamilyParams{}
              .WithStackID(kStack)
              .WithImageFamily(kFamily)
              .WithDeprecated(true)
              .WithPageRequestAfter("c"),
          img_path + "/a%2Fb", "deprecated=true&page_request.after=c", page),
      MakeRow<vm::UpdateImageOperation>(
          "UpdateImage", "virtual_machine_images", "PATCH",
          "/workload/v1/stacks/{stack_id}/images/{image_family}/{image_tag}", 200, kErrorAnswers,
          [](Brenvoss& b, auto p) { return b.VirtualMachineImages->UpdateImage(std::move(p)); },
          vm::UpdateImageParams{}.WithStackID(kStack).WithImageFamily(kFamily).WithImageTag(kTag).WithBody(
              Parse<wm::V1UpdateImageRequest>(image)),
          kImagePath, "", image),
      MakeRow<vm::UpdateImageDeprecationOperation>(
          "UpdateImageDeprecation", "virtual_machine_images", "PUT",
          "/workload/v1/stacks/{stack_id}/images/{image_family}/{image_tag}/deprecation", 200, kErrorAnswers,
          [](Brenvoss& b, auto p) { return b.VirtualMachineImages->UpdateImageDeprecation(std::move(p)); },
          vm::UpdateImageDeprecationParams{}
              .WithStackID(kStack)
              .WithImageFamily(kFamily)
              .WithImageTag(kTag)
              .WithBody(Parse<wm::V1ImageDeprecation>(R"({"deprecationDate":"2030-01-01T00:00:00.000Z"})")),
          kImagePath + "/deprecation", "", image),
  };
}

}  // namespace

// Returns the same vector on each call, so references to rows stay valid until the program's
// static objects are destroyed.
const std::vector<Row>& Operations() {
  // A local static is initialised on the first call, and the language makes concurrent first calls
  // wait for it. Later calls skip Build() and its parsing.
  static const std::vector<Row> rows = Build();
  return rows;
}

}  // namespace workload_client_test
