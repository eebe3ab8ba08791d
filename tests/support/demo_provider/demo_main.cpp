// The demonstration provider as a plugin binary, served the way the real provider is.
#include "sdk/schema/serve_provider.h"
#include "tests/support/demo_provider/demo_provider.h"

int main() { return sdk::schema::ServeProvider(demo::NewProvider); }
