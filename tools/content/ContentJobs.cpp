#include "content/ContentJobs.h"

namespace gw::content {

std::vector<ContentJob> contentJobs() {
    std::vector<ContentJob> jobs;
    return jobs;
}

} // namespace gw::content
