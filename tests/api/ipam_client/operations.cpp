/*
 * Builds the table of networking operations that the suites loop over, one row for each operation
 * in four groups. A row ties what the API documents (method, path pattern, success status, whether
 * it has error answers) to a call with awkward parameter values, the escaped path and query
 * expected from it, and a sample success body. The raw path values and their escaped forms are
 * written out separately by hand, so a change to one needs the same change to the other. Build()
 * puts the rows together from these strings, and Operations() runs it once and shares the result.
 */
#include "tests/api/ipam_client/operations.h"

#include <utility>

#include "api/ipam/ipam_models/api_status.h"

namespace ipam_client_test {
namespace {

namespace im = ipam_models;
using ipam_client::BrenvossNetworking;

// Distinctive path values: each must reach the server as one escaped segment.
const std::string kStack = "st 1/x";       // st%201%2Fx
// A segment made up of dots alone must have them escaped, or "/networks/.." could be read as a
// step up to the stack. It serves the network rows and, through kAlpha, the subnet and route rows.
const std::string kNetwork = "..";         // %2E%2E
// The single-dot case: left raw, "/subnets/." could be shortened to "/subnets/" and the ID would
// be lost.
const std::string kSubnet = ".";           // %2E
// A raw slash would split the ID in two and give "/routes/r/1", which no longer fits the pattern
// with its single {route_id}.
const std::string kRoute = "r/1";          // r%2F1
// Left raw, the question mark would start a query and the hash a fragment, cutting the ID down to
// "p". The letter and the digit need no escaping.
const std::string kPolicy = "p?1#";        // p%3F1%23
// Has a ".." between slashes. Once the slashes are escaped, the dots are only part of a longer
// segment and stay as they are, unlike in kNetwork.
const std::string kAllocation = "a/../b";  // a%2F..%2Fb
// The claim rows expect claims + "/", so the slash before the slug has to stay even when nothing
// follows it.
const std::string kClaim = "";             // an empty segment
// The same value as kNetwork, but WaitOperation puts it in the middle of the path, where
// "/operations/../wait" could collapse to "/wait".
const std::string kOperation = "..";       // %2E%2E
// Holds kStack in escaped form: the space becomes %20, not the + used in queries, and the slash
// becomes %2F. Every expected path under v1 starts with it, so it has to follow any change to
// kStack.
const std::string kV1 = "/ipam/v1/stacks/st%201%2Fx";
// The subnet and route operations sit under v1alpha, while the networks themselves are under v1.
// It already includes the escaped kNetwork, so it depends on both kStack and kNetwork.
const std::string kAlpha = "/ipam/v1alpha/stacks/st%201%2Fx/networks/%2E%2E";

using client_table::kErrorAnswers;
using client_table::kNoErrorAnswers;
using client_table::Parse;

// Fixes the API status type and the client root that all rows share, so a row names only its
// operation type. The arguments go on unchanged and in the same order: ID, group, method, pattern,
// success status, error flag, call, filled parameters, expected path, expected query, sample body.
template <class Op, class... Args>
Row MakeRow(Args&&... args) {
  // The client_table qualifier picks the shared function; without it the name would refer to this
  // template again.
  return client_table::MakeRow<im::APIStatus, Op, BrenvossNetworking>(std::forward<Args>(args)...);
}

// Returns 33 rows: 15 for virtual_private_cloud, 5 for network_policies, 10 for allocations and 3
// for operations. The answers test counts the texts they produce, so a new row with error answers
// raises its total of 123 by four, and one without by one.
std::vector<Row> Build() {
  namespace vpc = ipam_client::virtual_private_cloud;
  namespace np = ipam_client::network_policies;
  namespace al = ipam_client::allocations;
  namespace op = ipam_client::operations;
  // Samples must set at least one field that the payload model knows, because the answers test
  // requires the decoded payload to differ from an empty one. This one serves creating, reading
  // and updating a network; deleting answers 204 and has no sample.
  const std::string network = R"({"network":{"id":"n-1","name":"net"}})";
  // Wrapped in "subnet", as the answers for a single subnet are; the create, get and update rows
  // share it.
  const std::string subnet = R"({"subnet":{"id":"s-1","prefix":"10.0.0.0/24"}})";
  // The prefixes are a list, so this sample also takes a repeated field through decoding and
  // rendering.
  const std::string route = R"({"route":{"id":"r-1","destinationPrefixes":["0.0.0.0/0"]}})";
  // The key is "networkPolicy" in camel case, although the path and the group spell it with an
  // underscore.
  const std::string policy = R"({"networkPolicy":{"id":"p-1","name":"deny"}})";
  // Used only by GetAllocation. Creating, updating and deleting an allocation answer with a
  // long-running operation instead.
  const std::string allocation = R"({"allocation":{"slug":"a-1"}})";
  // Likewise used only by GetAllocationClaim, since the calls that change a claim answer with an
  // operation.
  const std::string claim = R"({"allocationClaim":{"slug":"c-1"}})";
  // The success body of eight rows: the six calls that change allocations or claims, and
  // GetOperation and WaitOperation. This is also why the two delete calls in the allocations group
  // expect 200 and not 204.
  const std::string operation = R"({"name":"stacks/s/operations/operation-1","done":true})";
  // Shared by the six list operations although their items differ in type: "results" is empty, so
  // no item has to fit, and "pageInfo" alone keeps the payload from being empty.
  const std::string page = R"({"pageInfo":{"endCursor":"c","hasNextPage":true},"results":[]})";
  // The create and list rows use this path as it stands; the rows for one network add "/%2E%2E",
  // the escaped kNetwork.
  const std::string v1_networks = kV1 + "/networks";
  // The rows for one allocation add "/a%2F..%2Fb", the escaped kAllocation.
  const std::string allocations = kV1 + "/allocations";
  // The path segment has an underscore, unlike the camel case key in the claim's JSON.
  const std::string claims = kV1 + "/allocation_claims";
  // The rows for one policy add "/p%3F1%23", the escaped kPolicy.
  const std::string policies = kV1 + "/network_policies";
  // Unlike the prefixes above, this one already ends in the escaped operation name, because the
  // group has no create or list row. WaitOperation adds only "/wait".
  const std::string operations = kV1 + "/operations/%2E%2E";
  // The page parameters: set, empty (left out) and unset; every text percent-encoded.
  const auto paged = [](auto params) {
    // Generic because each list operation has a parameters type of its own with the same setters.
    // The sort order is never set, while the filter is set to an empty text, so both ways of
    // leaving a parameter out are covered.
    return params.WithPageRequestAfter("c 1&x").WithPageRequestFilter("").WithPageRequestFirst("50");
  };
  // Here the space in "c 1&x" becomes + and the ampersand %26; a raw ampersand would end the value
  // after "c 1". The suite compares the whole string, so the order of the parameters counts as
  // well.
  const std::string paged_query = "page_request.after=c+1%26x&page_request.first=50";
  const auto filter = [](auto params) {
    // Sets the two parameters that paged leaves out of the query. GetNetworkSubnets,
    // GetNetworkPolicies and GetAllocations use it and the other three lists use paged, so every
    // page parameter is sent by some row.
    return params.WithPageRequestFilter("name=a b").WithPageRequestSortBy("name desc,id");
  };
  // The equals sign inside the value becomes %3D and the comma %2C, so "name=a b" arrives as one
  // value. The cursor and the page size are unset and must not appear.
  const std::string filter_query = "page_request.filter=name%3Da+b&page_request.sort_by=name+desc%2Cid";

  // Several neighbouring arguments of a row are plain strings, so swapping two of them still
  // compiles: path, query and sample body must keep that order. Each lambda takes its parameters
  // as auto, which lets it serve both the filled call and the one without a record. The vector
  // copies the rows out of this list, so a row has to stay copyable.
  return {
      // virtual_private_cloud: networks
      MakeRow<vpc::CreateNetworkOperation>(
          "CreateNetwork", "virtual_private_cloud", "POST", "/ipam/v1/stacks/{stack_id}/networks", 200,
          kErrorAnswers,
          [](BrenvossNetworking& b, auto p) { return b.VirtualPrivateCloud->CreateNetwork(std::move(p)); },
          vpc::CreateNetworkParams{}.WithStackID(kStack).WithBody(
              Parse<im::NetworkCreateNetworkRequest>(R"({"name":"net","ipFamilies":["IPv4"]})")),
          v1_networks, "", network),
      MakeRow<vpc::DeleteNetworkOperation>(
          "DeleteNetwork", "virtual_private_cloud", "DELETE",
          "/ipam/v1/stacks/{stack_id}/networks/{network_id}", 204, kErrorAnswers,
          [](BrenvossNetworking& b, auto p) { return b.VirtualPrivateCloud->DeleteNetwork(std::move(p)); },
          vpc::DeleteNetworkParams{}.WithStackID(kStack).WithNetworkID(kNetwork), v1_networks + "/%2E%2E", "",
          ""),
      MakeRow<vpc::GetNetworkOperation>(
          "GetNetwork", "virtual_private_cloud", "GET", "/ipam/v1/stacks/{stack_id}/networks/{network_id}",
          200, kErrorAnswers,
          [](BrenvossNetworking& b, auto p) { return b.VirtualPrivateCloud->GetNetwork(std::move(p)); },
          vpc::GetNetworkParams{}.WithStackID(kStack).WithNetworkID(kNetwork), v1_networks + "/%2E%2E", "",
          network),
      MakeRow<vpc::GetNetworksOperation>(
          "GetNetworks", "virtual_private_cloud", "GET", "/ipam/v1/stacks/{stack_id}/networks", 200,
          kErrorAnswers,
          [](BrenvossNetworking& b, auto p) { return b.VirtualPrivateCloud->GetNetworks(std::move(p)); },
          paged(vpc::GetNetworksParams{}.WithStackID(kStack)), v1_networks, paged_query, page),
      MakeRow<vpc::UpdateNetworkOperation>(
          "UpdateNetwork", "virtual_private_cloud", "PATCH",
          "/ipam/v1/stacks/{stack_id}/networks/{network_id}", 200, kErrorAnswers,
          [](BrenvossNetworking& b, auto p) { return b.VirtualPrivateCloud->UpdateNetwork(std::move(p)); },
          vpc::UpdateNetworkParams{}.WithStackID(kStack).WithNetworkID(kNetwork).WithBody(
              Parse<im::NetworkUpdateNetworkRequest>(R"({"name":"renamed"})")),
          v1_networks + "/%2E%2E", "", network),
      // virtual_private_cloud: subnets
      MakeRow<vpc::CreateNetworkSubnetOperation>(
          "CreateNetworkSubnet", "virtual_private_cloud", "POST",
          "/ipam/v1alpha/stacks/{stack_id}/networks/{network_id}/subnets", 200, kErrorAnswers,
          [](BrenvossNetworking& b, auto p) {
            // Creating posts to the collection, so the expected path ends at "/subnets" and kAlpha
            // supplies the network ID. The prefix is nested under "subnet" in the request, while
            // CreateNetwork takes its fields at the top level.
            return b.VirtualPrivateCloud->CreateNetworkSubnet(std::move(p));
          },
          vpc::CreateNetworkSubnetParams{}.WithStackID(kStack).WithNetworkID(kNetwork).WithBody(
              Parse<im::NetworkCreateNetworkSubnetRequest>(R"({"subnet":{"prefix":"10.0.0.0/24"}})")),
          kAlpha + "/subnets", "", subnet),
      MakeRow<vpc::DeleteNetworkSubnetOperation>(
          "DeleteNetworkSubnet", "virtual_private_cloud", "DELETE",
          "/ipam/v1alpha/stacks/{stack_id}/networks/{network_id}/subnets/{subnet_id}", 204, kErrorAnswers,
          [](BrenvossNetworking& b, auto p) {
            // Three IDs go into this path. For the 204 answer both the query and the sample are
            // empty strings, and in the call without a record all three segments are blank:
            // "/ipam/v1alpha/stacks//networks//subnets/".
            return b.VirtualPrivateCloud->DeleteNetworkSubnet(std::move(p));
          },
          vpc::DeleteNetworkSubnetParams{}.WithStackID(kStack).WithNetworkID(kNetwork).WithSubnetID(kSubnet),
          kAlpha + "/subnets/%2E", "", ""),
      MakeRow<vpc::GetNetworkSubnetOperation>(
          "GetNetworkSubnet", "virtual_private_cloud", "GET",
          "/ipam/v1alpha/stacks/{stack_id}/networks/{network_id}/subnets/{subnet_id}", 200, kErrorAnswers,
          [](BrenvossNetworking& b, auto p) { return b.VirtualPrivateCloud->GetNetworkSubnet(std::move(p)); },
          vpc::GetNetworkSubnetParams{}.WithStackID(kStack).WithNetworkID(kNetwork).WithSubnetID(kSubnet),
          kAlpha + "/subnets/%2E", "", subnet),
      MakeRow<vpc::GetNetworkSubnetsOperation>(
          "GetNetworkSubnets", "virtual_private_cloud", "GET",
          "/ipam/v1alpha/stacks/{stack_id}/networks/{network_id}/subnets", 200, kErrorAnswers,
          [](BrenvossNetworking& b, auto p) {
            // This list takes the filter and sort parameters, while GetRoutes under the same
            // network takes the cursor and page size.
            return b.VirtualPrivateCloud->GetNetworkSubnets(std::move(p));
          },
          filter(vpc::GetNetworkSubnetsParams{}.WithStackID(kStack).WithNetworkID(kNetwork)),
          kAlpha + "/subnets", filter_query, page),
      MakeRow<vpc::UpdateNetworkSubnetOperation>(
          "UpdateNetworkSubnet", "virtual_private_cloud", "PUT",
          "/ipam/v1alpha/stacks/{stack_id}/networks/{network_id}/subnets/{subnet_id}", 200, kErrorAnswers,
          [](BrenvossNetworking& b, auto p) {
            // Subnets are updated with PUT, networks with PATCH. The request check compares the
            // method the client submits with the one in this row, so the two must not be made
            // alike here.
            return b.VirtualPrivateCloud->UpdateNetworkSubnet(std::move(p));
          },
          vpc::UpdateNetworkSubnetParams{}
              .WithStackID(kStack)
              .WithNetworkID(kNetwork)
              .WithSubnetID(kSubnet)
              .WithBody(Parse<im::NetworkUpdateNetworkSubnetRequest>(R"({"subnet":{"name":"s"}})")),
          kAlpha + "/subnets/%2E", "", subnet),
      // virtual_private_cloud: routes
      MakeRow<vpc::CreateRouteOperation>(
          "CreateRoute", "virtual_private_cloud", "POST",
          "/ipam/v1alpha/stacks/{stack_id}/networks/{network_id}/routes", 200, kErrorAnswers,
          [](BrenvossNetworking& b, auto p) { return b.VirtualPrivateCloud->CreateRoute(std::move(p)); },
          vpc::CreateRouteParams{}.WithStackID(kStack).WithNetworkID(kNetwork).WithBody(
              Parse<im::NetworkCreateRouteRequest>(R"({"route":{"destinationPrefixes":["0.0.0.0/0"]}})")),
          kAlpha + "/routes", "", route),
      MakeRow<vpc::DeleteRouteOperation>(
          "DeleteRoute", "virtual_private_cloud", "DELETE",
          "/ipam/v1alpha/stacks/{stack_id}/networks/{network_id}/routes/{route_id}", 204, kErrorAnswers,
          [](BrenvossNetworking& b, auto p) { return b.VirtualPrivateCloud->DeleteRoute(std::move(p)); },
          vpc::DeleteRouteParams{}.WithStackID(kStack).WithNetworkID(kNetwork).WithRouteID(kRoute),
          kAlpha + "/routes/r%2F1", "", ""),
      MakeRow<vpc::GetRouteOperation>(
          "GetRoute", "virtual_private_cloud", "GET",
          "/ipam/v1alpha/stacks/{stack_id}/networks/{network_id}/routes/{route_id}", 200, kErrorAnswers,
          [](BrenvossNetworking& b, auto p) { return b.VirtualPrivateCloud->GetRoute(std::move(p)); },
          vpc::GetRouteParams{}.WithStackID(kStack).WithNetworkID(kNetwork).WithRouteID(kRoute),
          kAlpha + "/routes/r%2F1", "", route),
      MakeRow<vpc::GetRoutesOperation>(
          "GetRoutes", "virtual_private_cloud", "GET",
          "/ipam/v1alpha/stacks/{stack_id}/networks/{network_id}/routes", 200, kErrorAnswers,
          [](BrenvossNetworking& b, auto p) { return b.VirtualPrivateCloud->GetRoutes(std::move(p)); },
          paged(vpc::GetRoutesParams{}.WithStackID(kStack).WithNetworkID(kNetwork)), kAlpha + "/routes",
          paged_query, page),
      MakeRow<vpc::UpdateRouteOperation>(
          "UpdateRoute", "virtual_private_cloud", "PUT",
          "/ipam/v1alpha/stacks/{stack_id}/networks/{network_id}/routes/{route_id}", 200, kErrorAnswers,
          [](BrenvossNetworking& b, auto p) { return b.VirtualPrivateCloud->UpdateRoute(std::move(p)); },
          vpc::UpdateRouteParams{}.WithStackID(kStack).WithNetworkID(kNetwork).WithRouteID(kRoute).WithBody(
              Parse<im::NetworkUpdateRouteRequest>(R"({"route":{"name":"r"}})")),
          kAlpha + "/routes/r%2F1", "", route),
      // network_policies
      MakeRow<np::CreateNetworkPolicyOperation>(
          "CreateNetworkPolicy", "network_policies", "POST", "/ipam/v1/stacks/{stack_id}/network_policies",
          200, kErrorAnswers,
          [](BrenvossNetworking& b, auto p) { return b.NetworkPolicies->CreateNetworkPolicy(std::move(p)); },
          np::CreateNetworkPolicyParams{}.WithStackID(kStack).WithBody(
              Parse<im::V1CreateNetworkPolicyRequest>(R"({"networkPolicy":{"name":"deny"}})")),
          policies, "", policy),
      MakeRow<np::DeleteNetworkPolicyOperation>(
          "DeleteNetworkPolicy", "network_policies", "DELETE",
          "/ipam/v1/stacks/{stack_id}/network_policies/{network_policy_id}", 204, kErrorAnswers,
          [](BrenvossNetworking& b, auto p) { return b.NetworkPolicies->DeleteNetworkPolicy(std::move(p)); },
          np::DeleteNetworkPolicyParams{}.WithStackID(kStack).WithNetworkPolicyID(kPolicy),
          policies + "/p%3F1%23", "", ""),
      MakeRow<np::GetNetworkPoliciesOperation>(
          "GetNetworkPolicies", "network_policies", "GET", "/ipam/v1/stacks/{stack_id}/network_policies", 200,
          kErrorAnswers,
          [](BrenvossNetworking& b, auto p) { return b.NetworkPolicies->GetNetworkPolicies(std::move(p)); },
          filter(np::GetNetworkPoliciesParams{}.WithStackID(kStack)), policies, filter_query, page),
      MakeRow<np::GetNetworkPolicyOperation>(
          "GetNetworkPolicy", "network_policies", "GET",
          "/ipam/v1/stacks/{stack_id}/network_policies/{network_policy_id}", 200, kErrorAnswers,
          [](BrenvossNetworking& b, auto p) { return b.NetworkPolicies->GetNetworkPolicy(std::move(p)); },
          np::GetNetworkPolicyParams{}.WithStackID(kStack).WithNetworkPolicyID(kPolicy),
          policies + "/p%3F1%23", "", policy),
      MakeRow<np::UpdateNetworkPolicyOperation>(
          "UpdateNetworkPolicy", "network_policies", "PUT",
          "/ipam/v1/stacks/{stack_id}/network_policies/{network_policy_id}", 200, kErrorAnswers,
          [](BrenvossNetworking& b, auto p) { return b.NetworkPolicies->UpdateNetworkPolicy(std::move(p)); },
          np::UpdateNetworkPolicyParams{}.WithStackID(kStack).WithNetworkPolicyID(kPolicy).WithBody(
              Parse<im::V1UpdateNetworkPolicyRequest>(R"({"networkPolicy":{"description":"d"}})")),
          policies + "/p%3F1%23", "", policy),
      // allocations
      MakeRow<al::CreateAllocationOperation>(
          "CreateAllocation", "allocations", "POST", "/ipam/v1/stacks/{stack_id}/allocations", 200,
          kErrorAnswers,
          [](BrenvossNetworking& b, auto p) { return b.Allocations->CreateAllocation(std::move(p)); },
          al::CreateAllocationParams{}.WithStackID(kStack).WithBody(
              Parse<im::V1CreateAllocationRequest>(R"({"allocation":{"slug":"a-1"}})")),
          allocations, "", operation),
      MakeRow<al::CreateAllocationClaimOperation>(
          "CreateAllocationClaim", "allocations", "POST", "/ipam/v1/stacks/{stack_id}/allocation_claims", 200,
          kErrorAnswers,
          [](BrenvossNetworking& b, auto p) { return b.Allocations->CreateAllocationClaim(std::move(p)); },
          al::CreateAllocationClaimParams{}.WithStackID(kStack).WithBody(
              Parse<im::V1CreateAllocationClaimRequest>(R"({"allocationClaim":{"slug":"c-1"}})")),
          claims, "", operation),
      MakeRow<al::DeleteAllocationOperation>(
          "DeleteAllocation", "allocations", "DELETE",
          "/ipam/v1/stacks/{stack_id}/allocations/{allocation_slug}", 200, kErrorAnswers,
          [](BrenvossNetworking& b, auto p) { return b.Allocations->DeleteAllocation(std::move(p)); },
          al::DeleteAllocationParams{}.WithStackID(kStack).WithAllocationSlug(kAllocation),
          allocations + "/a%2F..%2Fb", "", operation),
      MakeRow<al::DeleteAllocationClaimOperation>(
          "DeleteAllocationClaim", "allocations", "DELETE",
          "/ipam/v1/stacks/{stack_id}/allocation_claims/{allocation_claim_slug}", 200, kErrorAnswers,
          [](BrenvossNetworking& b, auto p) { return b.Allocations->DeleteAllocationClaim(std::move(p)); },
          al::DeleteAllocationClaimParams{}.WithStackID(kStack).WithAllocationClaimSlug(kClaim), claims + "/",
          "", operation),
      MakeRow<al::GetAllocationOperation>(
          "GetAllocation", "allocations", "GET", "/ipam/v1/stacks/{stack_id}/allocations/{allocation_slug}",
          200, kErrorAnswers,
          [](BrenvossNetworking& b, auto p) { return b.Allocations->GetAllocation(std::move(p)); },
          al::GetAllocationParams{}.WithStackID(kStack).WithAllocationSlug(kAllocation),
          allocations + "/a%2F..%2Fb", "", allocation),
      MakeRow<al::GetAllocationClaimOperation>(
          "GetAllocationClaim", "allocations", "GET",
          "/ipam/v1/stacks/{stack_id}/allocation_claims/{allocation_claim_slug}", 200, kErrorAnswers,
          [](BrenvossNetworking& b, auto p) { return b.Allocations->GetAllocationClaim(std::move(p)); },
          al::GetAllocationClaimParams{}.WithStackID(kStack).WithAllocationClaimSlug(kClaim), claims + "/",
          "", claim),
      MakeRow<al::GetAllocationClaimsOperation>(
          "GetAllocationClaims", "allocations", "GET", "/ipam/v1/stacks/{stack_id}/allocation_claims", 200,
          kErrorAnswers,
          [](BrenvossNetworking& b, auto p) { return b.Allocations->GetAllocationClaims(std::move(p)); },
          paged(al::GetAllocationClaimsParams{}.WithStackID(kStack)), claims, paged_query, page),
      MakeRow<al::GetAllocationsOperation>(
          "GetAllocations", "allocations", "GET", "/ipam/v1/stacks/{stack_id}/allocations", 200,
          kErrorAnswers,
          [](BrenvossNetworking& b, auto p) { return b.Allocations->GetAllocations(std::move(p)); },
          filter(al::GetAllocationsParams{}.WithStackID(kStack)), allocations, filter_query, page),
      MakeRow<al::UpdateAllocationOperation>(
          "UpdateAllocation", "allocations", "PATCH",
          "/ipam/v1/stacks/{stack_id}/allocations/{allocation_slug}", 200, kErrorAnswers,
          [](BrenvossNetworking& b, auto p) { return b.Allocations->UpdateAllocation(std::move(p)); },
          al::UpdateAllocationParams{}
              .WithStackID(kStack)
              .WithAllocationSlug(kAllocation)
              .WithBody(Parse<im::V1UpdateAllocationRequest>(R"({"allocation":{"name":"a"}})")),
          allocations + "/a%2F..%2Fb", "", operation),
      MakeRow<al::UpdateAllocationClaimOperation>(
          "UpdateAllocationClaim", "allocations", "PATCH",
          "/ipam/v1/stacks/{stack_id}/allocation_claims/{allocation_claim_slug}", 200, kErrorAnswers,
          [](BrenvossNetworking& b, auto p) { return b.Allocations->UpdateAllocationClaim(std::move(p)); },
          al::UpdateAllocationClaimParams{}.WithStackID(kStack).WithAllocationClaimSlug(kClaim).WithBody(
              Parse<im::V1UpdateAllocationClaimRequest>(R"({"allocationClaim":{"name":"c"}})")),
          claims + "/", "", operation),
      // operations
      MakeRow<op::DeleteOperationOperation>(
          "DeleteOperation", "operations", "DELETE", "/ipam/v1/stacks/{stack_id}/operations/{operation_name}",
          204, kNoErrorAnswers,
          [](BrenvossNetworking& b, auto p) { return b.Operations->DeleteOperation(std::move(p)); },
          op::DeleteOperationParams{}.WithStackID(kStack).WithOperationName(kOperation), operations, "", ""),
      MakeRow<op::GetOperationOperation>(
          "GetOperation", "operations", "GET", "/ipam/v1/stacks/{stack_id}/operations/{operation_name}", 200,
          kNoErrorAnswers,
          [](BrenvossNetworking& b, auto p) { return b.Operations->GetOperation(std::move(p)); },
          op::GetOperationParams{}.WithStackID(kStack).WithOperationName(kOperation), operations, "",
          operation),
      MakeRow<op::WaitOperationOperation>(
          "WaitOperation", "operations", "GET", "/ipam/v1/stacks/{stack_id}/operations/{operation_name}/wait",
          200, kNoErrorAnswers,
          [](BrenvossNetworking& b, auto p) { return b.Operations->WaitOperation(std::move(p)); },
          op::WaitOperationParams{}.WithStackID(kStack).WithOperationName(kOperation).WithTimeout("10s"),
          operations + "/wait", "timeout=10s", operation),
  };
}

}  // namespace

// Gives out a reference to the one shared table, which lasts until the program ends, so suites may
// keep references to its rows. It is const because a change made by one test would reach all the
// others.
const std::vector<Row>& Operations() {
  // Built on the first call, and the language guarantees that this happens once even with several
  // threads. Build() reads the strings at the top of the file, so the first call has to come after
  // static initialisation, as it does from a test body.
  static const std::vector<Row> rows = Build();
  return rows;
}

}  // namespace ipam_client_test
