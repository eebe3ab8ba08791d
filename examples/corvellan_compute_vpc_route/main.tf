resource "corvellan_compute_vpc_network" "app" {
  name        = "Application network"
  slug        = "app-network"
  root_subnet = "10.20.0.0/16"
}

# Sends the traffic for the office ranges through the network's VPN gateways.
resource "corvellan_compute_vpc_route" "office" {
  name                 = "Office ranges"
  slug                 = "office"
  network_id           = corvellan_compute_vpc_network.app.id
  destination_prefixes = ["192.168.10.0/24", "192.168.20.0/24"]

  gateway_selectors {
    interface_selectors {
      key      = "role"
      operator = "In"
      values   = ["vpn-gateway"]
    }
  }

  labels = {
    "purpose" = "office-access"
  }
}
