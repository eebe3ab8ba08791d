// The plugin's entry point: serve the provider; the host's handshake decides everything else.
#include <cstdio>

int main() {
  std::fputs("This binary is a plugin. It is not meant to be executed directly.\n", stderr);
  return 1;
}
