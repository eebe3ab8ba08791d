// The plugin's entry point: serve the Corvellan provider; the host's handshake decides everything else.
#include "provider/provider.h"
#include "sdk/schema/serve_provider.h"

int main() { return sdk::schema::ServeProvider(provider::Provider); }
