/*
 * Provides the one explicit instantiation that the header's extern template declarations rely on.
 */
#include "api/ipam/ipam_models/api_status.h"

template class status_family::Status<ipam_models::Api>;
template class status_family::Detail<ipam_models::Api>;
