resource "corvellan_compute_vpc_network" "app" {
  name        = "Application network"
  slug        = "app-network"
  root_subnet = "10.20.0.0/16"
}

# The front-end subnet of the network; the platform assigns its slug.
resource "corvellan_compute_vpc_network_subnet" "frontend" {
  name       = "Front end"
  network_id = corvellan_compute_vpc_network.app.id
  prefix     = "10.20.1.0/24"

  labels = {
    "tier" = "frontend"
  }
}

resource "corvellan_compute_vpc_network_subnet" "backend" {
  name       = "Back end"
  slug       = "backend"
  network_id = corvellan_compute_vpc_network.app.id
  prefix     = "10.20.2.0/24"
}
