// The lifecycle demonstration provider as a plugin binary.
#include "sdk/schema/serve_provider.h"
#include "tests/support/lifecycle_demo/lifecycle_demo.h"

int main() { return sdk::schema::ServeProvider(lifecycle_demo::NewProvider); }
