terraform {
  required_providers {
    corvellan = {
      source = "corvellan/corvellan"
    }
  }
}

variable "client_id" {
  type      = string
  sensitive = true
}

variable "client_secret" {
  type      = string
  sensitive = true
}

variable "stack_id" {
  type = string
}

# Every setting may come from the environment instead: CORVELLAN_CLIENT_ID, CORVELLAN_CLIENT_SECRET, CORVELLAN_STACK_ID, CORVELLAN_BASE_URL.
provider "corvellan" {
  client_id     = var.client_id
  client_secret = var.client_secret
  stack_id      = var.stack_id
}
