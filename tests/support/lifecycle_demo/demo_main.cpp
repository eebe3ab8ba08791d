// The lifecycle demonstration provider as a plugin binary.
#include "tests/support/lifecycle_demo/lifecycle_demo.h"
#include "sdk/schema/serve_provider.h"

int main() { return sdk::schema::ServeProvider(lifecycle_demo::NewProvider); }
