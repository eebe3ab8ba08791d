# A block of public IPv4 addresses for edge workloads, kept for a day once nothing uses it.
resource "corvellan_compute_network_allocation" "edge" {
  name = "Edge public IPv4"
  slug = "edge-public-v4"

  labels = {
    "team" = "edge"
  }

  allocation_class = "public"
  ip_family        = "IPv4"
  prefix_length    = 28

  reclaim_policy {
    action                = "RETAIN_FOR_IDLE_PERIOD"
    idle_retention_period = "24h"
  }

  selectors {
    key      = "region"
    operator = "In"
    values   = ["ams", "fra"]
  }
}

output "edge_prefix" {
  value = corvellan_compute_network_allocation.edge.status[0].prefix
}
