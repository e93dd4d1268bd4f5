#pragma once

#include <stdexcept>

namespace pathwise::deskctl {

// A command that cannot be carried out: the message goes to standard error
// and deskctl exits with status 1.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace pathwise::deskctl
