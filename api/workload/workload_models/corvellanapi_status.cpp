/*
 * Explicitly instantiates the shared status and detail templates for this API.
 */
#include "api/workload/workload_models/corvellanapi_status.h"

template class status_family::Status<workload_models::Api>;
template class status_family::Detail<workload_models::Api>;
