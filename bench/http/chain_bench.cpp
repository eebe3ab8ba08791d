// Requests per second against the local fake platform over keep-alive connections: through the whole
// authenticated chain (reads, and creates, which carry a body and are never sent twice), through the REST
// runtime on top of it, and with plain libcurl for comparison.
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <memory>

#include "sdk/http/client.h"
#include "sdk/http/curl_transport.h"
#include "sdk/http/logging_transport.h"
#include "sdk/http/user_agent_transport.h"
#include "sdk/oauth2/bearer_transport.h"
#include "sdk/oauth2/client_credentials.h"
#include "sdk/rest/runtime.h"
#include "tests/support/platform/platform.h"

namespace {

// The same path answers the GET and POST routes below, and is what the REST runtime arrives at
// when it fills its own pattern with "s-1".
constexpr const char* kPath = "/workload/v1/stacks/s-1/workloads";
constexpr const char* kAnswer = R"({"workloads":[{"id":"w-1","name":"web"}],"pageInfo":{"totalCount":"1"}})";
constexpr const char* kCreate = R"({"workload":{"name":"web","slug":"web"}})";
constexpr const char* kCreated = R"({"workload":{"id":"w-1","name":"web","slug":"web"}})";

// Built by the first caller, with its routes in place before it is returned; the language makes
// other benchmark threads wait for that initialisation. The object is never deleted, so no
// destructor at exit can take it from under clients that are still alive.
fake::Platform& Platform() {
  static fake::Platform* platform = [] {
    auto* p = new fake::Platform();
    p->Capture(false);
    // BM_PlainLibcurl sends this token in a fixed header, without asking the token endpoint for
    // one.
    p->AcceptToken("bench-token");
    p->Route("GET", "/workload/v1/stacks/{stack_id}/workloads",
             [](const fake::Request&) { return fake::Reply::Json(200, kAnswer); });
    p->Route("POST", "/workload/v1/stacks/{stack_id}/workloads",
             [](const fake::Request&) { return fake::Reply::Json(200, kCreated); });
    return p;
  }();
  return *platform;
}

// One client shared by all threads and benchmarks. The transports are stacked from the inside out:
// a request enters at the user agent, goes on through logging and bearer, and leaves through curl.
std::shared_ptr<sdk::http::Client> Chain() {
  static std::shared_ptr<sdk::http::Client> client = [] {
    fake::Platform& p = Platform();
    auto curl = std::make_shared<sdk::http::CurlTransport>(
        sdk::http::CurlTransport::Options{.ca_file = p.CAFile(), .ca_dir = {}});
    // The token source gets a client directly on the curl transport. If its requests went through
    // the bearer transport, fetching a token would itself need a token.
    auto source = sdk::oauth2::ClientCredentialsTokenSource({
        .client_id = std::string(fake::Platform::kClientID),
        .client_secret = std::string(fake::Platform::kClientSecret),
        .token_url = p.TokenURL(),
        .client = std::make_shared<sdk::http::Client>(curl),
    });
    auto bearer = std::make_shared<sdk::oauth2::BearerTransport>(source, curl);
    auto logging = std::make_shared<sdk::http::LoggingTransport>("Corvellan", bearer, false);
    auto ua = std::make_shared<sdk::http::UserAgentTransport>(
        logging, "1.9.0",
        sdk::http::UserAgentTransport::Product{
            "terraform-provider-corvellan", "0.1.0",
            "https://registry.terraform.io/providers/corvellan/corvellan"});
    return std::make_shared<sdk::http::Client>(ua);
  }();
  return client;
}

// Sends the request that `make` builds for `url` through one authenticated client, once per iteration.
template <class Make>
void SendThroughChain(benchmark::State& state, Make make) {
  // Client and URL are made ready before the loop, because timing starts only when the loop does;
  // `make(url)` runs inside it, so building the request is part of each figure.
  auto client = Chain();
  const std::string url = Platform().BaseURL() + kPath;
  for (auto _ : state) {
    auto answer = client->Do(make(url));
    if (!answer || answer->status != 200) {
      state.SkipWithError(answer ? "unexpected status" : answer.error().message().c_str());
      // SkipWithError only marks the run as failed; leaving the loop is up to the benchmark.
      break;
    }
    benchmark::DoNotOptimize(answer->body.data());
  }
  // The library adds up the threads' counts, so with 8 threads the rate is that of all of them
  // together.
  state.SetItemsProcessed(state.iterations());
}

void BM_WholeChain(benchmark::State& state) {
  SendThroughChain(state, [](const std::string& url) {
    sdk::http::Request r;
    r.url = url;
    r.headers.Set("Accept", "application/json");
    return r;
  });
}

// Many creates through one client: each a POST with a JSON body.
void BM_CreatesThroughChain(benchmark::State& state) {
  // The fake POST route answers 200 rather than 201, which the status check shared with the reads
  // relies on.
  SendThroughChain(state, [](const std::string& url) {
    sdk::http::Request r;
    r.method = "POST";
    r.url = url;
    r.headers.Set("Accept", "application/json");
    r.headers.Set("Content-Type", "application/json");
    r.body = kCreate;
    return r;
  });
}

void BM_RuntimeOverChain(benchmark::State& state) {
  // One runtime serves all threads, while each thread fills in its own operation below.
  static const sdk::rest::Runtime runtime({.host = Platform().Host(), .client = Chain(), .debug = false});
  sdk::rest::ClientOperation<int> op;
  op.id = "GetWorkloads";
  op.method = "GET";
  op.path_pattern = "/workload/v1/stacks/{stack_id}/workloads";
  op.produces = op.consumes = {"application/json"};
  op.schemes = {"https"};
  op.params = [](sdk::rest::ClientRequest& r) { return r.SetPathParam("stack_id", "s-1"); };
  // Yields the status code and leaves the consumer alone, so decoding JSON into a model is not
  // part of this figure.
  op.reader = [](const sdk::rest::ClientResponse& r, const sdk::rest::Consumer&) -> sdk::Result<int> {
    return r.Code();
  };
  for (auto _ : state) {
    auto code = runtime.Submit(op);
    if (!code || *code != 200) {
      state.SkipWithError(code ? "unexpected status" : code.error().message().c_str());
      break;
    }
  }
  state.SetItemsProcessed(state.iterations());
}

// The same request with one libcurl handle per thread, kept alive across iterations.
void BM_PlainLibcurl(benchmark::State& state) {
  fake::Platform& p = Platform();
  const std::string url = p.BaseURL() + kPath;
  const std::string ca = p.CAFile();
  // Each benchmark thread runs this function itself and so has its own handle, as libcurl forbids
  // using one handle from two threads at once.
  CURL* e = curl_easy_init();
  std::string body;
  curl_slist* headers = nullptr;
  headers = curl_slist_append(headers, "Accept: application/json");
  headers = curl_slist_append(headers, "Authorization: Bearer bench-token");
  headers = curl_slist_append(headers,
                              "User-Agent: HashiCorp Terraform/1.9.0 (+https://www.terraform.io) "
                              "terraform-provider-corvellan/0.1.0 "
                              "(+https://registry.terraform.io/providers/corvellan/corvellan)");
  curl_easy_setopt(e, CURLOPT_URL, url.c_str());
  curl_easy_setopt(e, CURLOPT_CAINFO, ca.c_str());
  // Keeps libcurl from using signals for timeouts, which would be unsafe with several threads.
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_HTTPHEADER, headers);
  // The unary plus turns the lambda into a plain function pointer, which a variadic call needs.
  // Returning a count other than `s * n` would make libcurl abort the transfer.
  curl_easy_setopt(
      e, CURLOPT_WRITEFUNCTION, +[](char* d, size_t s, size_t n, void* b) {
        static_cast<std::string*>(b)->append(d, s * n);
        return s * n;
      });
  curl_easy_setopt(e, CURLOPT_WRITEDATA, &body);
  for (auto _ : state) {
    // The callback appends, so without this the answers would pile up over the iterations.
    body.clear();
    long status = 0;
    if (curl_easy_perform(e) != CURLE_OK ||
        curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &status) != CURLE_OK || status != 200) {
      state.SkipWithError("plain libcurl request failed");
      break;
    }
    benchmark::DoNotOptimize(body.data());
  }
  // libcurl keeps a pointer to the header list instead of copying it, so the list is freed only
  // after the last transfer.
  curl_slist_free_all(headers);
  curl_easy_cleanup(e);
  state.SetItemsProcessed(state.iterations());
}

// Rates go by wall-clock time: a request is largely waiting, which CPU time would leave out.
BENCHMARK(BM_WholeChain)->Threads(1)->Threads(8)->UseRealTime();
BENCHMARK(BM_CreatesThroughChain)->Threads(1)->Threads(8)->UseRealTime();
BENCHMARK(BM_RuntimeOverChain)->Threads(1)->Threads(8)->UseRealTime();
BENCHMARK(BM_PlainLibcurl)->Threads(1)->Threads(8)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
