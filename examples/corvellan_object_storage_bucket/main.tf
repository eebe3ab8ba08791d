# A private bucket for application logs; visibility defaults to PRIVATE.
resource "corvellan_object_storage_bucket" "logs" {
  label  = "app-logs"
  region = "eu-west"
}

# A bucket whose objects anyone may read, for static assets.
resource "corvellan_object_storage_bucket" "assets" {
  label      = "web-assets"
  region     = "eu-west"
  visibility = "PUBLIC"
}

output "assets_endpoint" {
  value = corvellan_object_storage_bucket.assets.endpoint_url
}
