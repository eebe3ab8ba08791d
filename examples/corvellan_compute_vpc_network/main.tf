# A private network for the application tier, with an IPv6 range beside its IPv4 root subnet.
resource "corvellan_compute_vpc_network" "app" {
  name        = "Application network"
  slug        = "app-network"
  root_subnet = "10.20.0.0/16"
  ipv6_subnet = "fd00:20::/48"
  ip_families = ["IPv4", "IPv6"]

  labels = {
    "team" = "platform"
  }
}

# A network that takes the platform's default IP families.
resource "corvellan_compute_vpc_network" "batch" {
  name        = "Batch network"
  slug        = "batch-network"
  root_subnet = "10.30.0.0/16"
}
