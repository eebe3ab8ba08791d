# Three claims on addresses for a workload: one names its allocation, one selects an allocation by class
# and labels, one describes the allocation the platform makes for it.
resource "corvellan_compute_network_allocation_claim" "named" {
  name          = "Web front end"
  slug          = "web-frontend"
  ip_family     = "IPv4"
  prefix_length = 32

  allocation {
    name = "edge-public-v4"
  }

  resource_binding {
    type = "workload"
    name = "web"
  }
}

resource "corvellan_compute_network_allocation_claim" "selected" {
  name          = "Metrics"
  slug          = "metrics"
  ip_family     = "IPv6"
  prefix_length = 64

  reclaim_policy {
    action = "DELETE"
  }

  allocation {
    selector {
      allocation_class = "private"

      match_expressions {
        key      = "team"
        operator = "In"
        values   = ["edge"]
      }
    }
  }
}

resource "corvellan_compute_network_allocation_claim" "templated" {
  name          = "Batch"
  slug          = "batch"
  ip_family     = "IPv4"
  prefix_length = 30

  allocation {
    template {
      allocation_class = "private"
      ip_family        = "IPv4"
      prefix_length    = 24

      reclaim_policy {
        action = "DELETE"
      }
    }
  }
}

output "web_frontend_address" {
  value = corvellan_compute_network_allocation_claim.named.status[0].prefix
}
