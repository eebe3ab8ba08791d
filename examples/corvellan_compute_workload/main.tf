variable "database_password" {
  type      = string
  sensitive = true
}

# A web application of two containers, scaled on CPU in two cities.
resource "corvellan_compute_workload" "web" {
  name = "web"
  slug = "web"

  labels = {
    "app"  = "web"
    "tier" = "frontend"
  }

  network_interface {
    network = "default"
  }

  container {
    name  = "app"
    image = "ghcr.io/example/web-app:1.4.2"

    port {
      name     = "http"
      port     = 8080
      protocol = "tcp"
    }

    env {
      key   = "LOG_LEVEL"
      value = "info"
    }

    env {
      key          = "DATABASE_PASSWORD"
      secret_value = var.database_password
    }

    readiness_probe {
      http_get {
        path = "/healthz"
        port = 8080
      }
      initial_delay_seconds = 5
      period_seconds        = 10
      success_threshold     = 1
      failure_threshold     = 3
    }

    resources {
      requests = {
        cpu    = "1"
        memory = "2Gi"
      }
    }
  }

  container {
    name    = "metrics"
    image   = "ghcr.io/example/metrics-exporter:0.9.0"
    command = ["/bin/exporter"]
    args    = ["--listen=:9100"]

    port {
      name = "metrics"
      port = 9100
    }

    resources {
      requests = {
        cpu    = "250m"
        memory = "256Mi"
      }
    }
  }

  target {
    name         = "europe"
    min_replicas = 2
    max_replicas = 6

    scale_settings {
      metrics {
        metric              = "cpu"
        average_utilization = 60
      }
    }

    selector {
      key      = "cityCode"
      operator = "In"
      values   = ["AMS", "FRA"]
    }
  }
}

# A virtual machine booted from an image, configured on first boot by cloud-init.
resource "corvellan_compute_workload" "bastion" {
  name = "bastion"
  slug = "bastion"

  network_interface {
    network               = "default"
    enable_one_to_one_nat = true
  }

  virtual_machine {
    name  = "bastion"
    image = "ubuntu-22-04"

    port {
      name = "ssh"
      port = 22
    }

    resources {
      requests = {
        cpu    = "2"
        memory = "4Gi"
      }
    }

    # The provider encodes user data in base64 itself, so it is given as plain text.
    user_data = <<-EOT
      #cloud-config
      package_update: true
      packages:
        - fail2ban
    EOT
  }

  target {
    name         = "amsterdam"
    min_replicas = 1

    selector {
      key      = "cityCode"
      operator = "In"
      values   = ["AMS"]
    }
  }
}
