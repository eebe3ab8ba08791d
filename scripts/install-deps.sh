#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need. Idempotent: when all are present it only checks.
set -euo pipefail
packages=(
  g++ cmake ninja-build ccache pkg-config
  protobuf-compiler protobuf-compiler-grpc libprotobuf-dev libgrpc++-dev
  libmsgpack-cxx-dev nlohmann-json3-dev libcurl4-openssl-dev libssl-dev libfmt-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev openssl ca-certificates
  # Static archives of libcurl's own libraries, which the release binary links in.
  libnghttp2-dev libidn2-dev libunistring-dev librtmp-dev libgnutls28-dev libssh2-1-dev libgpg-error-dev
  libpsl-dev libldap-dev libsasl2-dev libkrb5-dev libzstd-dev libbrotli-dev zlib1g-dev
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "installing: ${missing[*]}" >&2
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
