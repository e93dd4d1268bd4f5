#include "project/Project.h"

namespace pathwise::tracker {

Project& TheProject() {
    static Project project;
    return project;
}

} // namespace pathwise::tracker
