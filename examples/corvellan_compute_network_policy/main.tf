# Web instances accept HTTP and HTTPS from the internet, except a blocked range, and ping from instances on
# the office network; they may only reach the resolvers of their own network on port 53.
resource "corvellan_compute_network_policy" "web" {
  name        = "web"
  slug        = "web"
  description = "Inbound web traffic and DNS lookups for the web tier"

  labels = {
    "app" = "web"
  }

  instance_selector {
    key      = "app"
    operator = "In"
    values   = ["web"]
  }

  policy_types = ["INGRESS", "EGRESS"]
  priority     = 100

  ingress {
    action      = "ALLOW"
    description = "HTTP and HTTPS from anywhere but the blocked range"

    protocol {
      tcp {
        destination_ports = ["80", "443"]
      }
    }

    from {
      ip_block {
        cidr   = "0.0.0.0/0"
        except = ["198.51.100.0/24"]
      }
    }
  }

  ingress {
    action      = "ALLOW"
    description = "Ping from the office network"

    protocol {
      icmp {}
    }

    from {
      network_selector {
        key      = "name"
        operator = "In"
        values   = ["office"]
      }
    }
  }

  egress {
    action = "ALLOW"

    protocol {
      tcp_udp {
        destination_ports = ["53"]
      }
    }

    to {
      instance_selector {
        key      = "role"
        operator = "In"
        values   = ["resolver"]
      }
    }
  }
}
