/*
 * Compiles the status templates for this API once, for all users of the header.
 */
#include "api/storage/storage_models/corvellanapi_status.h"

// Pairs with the header's extern declarations; without these lines their users could fail to link.
template class status_family::Status<storage_models::Api>;
template class status_family::Detail<storage_models::Api>;
