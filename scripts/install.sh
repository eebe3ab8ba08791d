#!/usr/bin/env bash
# Builds the provider in release mode and installs it into the host's local plugin directory for the source
# address corvellan/corvellan, where Terraform and OpenTofu find it without a registry.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
version="${CORVELLAN_VERSION:-0.1.0}"
cmake --preset release -DCORVELLAN_VERSION="$version" >/dev/null
cmake --build --preset release
case "$(uname -m)" in x86_64) arch=amd64 ;; aarch64) arch=arm64 ;; *) arch="$(uname -m)" ;; esac
plugins="${TF_PLUGIN_DIR:-$HOME/.terraform.d/plugins}"
dest="$plugins/registry.terraform.io/corvellan/corvellan/$version/linux_$arch"
mkdir -p "$dest"
install -m 0755 build/release/terraform-provider-corvellan "$dest/terraform-provider-corvellan_v$version"
echo "installed $dest/terraform-provider-corvellan_v$version"
