// ResourceManagerException: thrown by the resource manager's throwing getters
// when a resource is missing; what() is the manager's error text.
#pragma once

#include <stdexcept>
#include <string>

namespace Rada
{

class ResourceManagerException : public std::runtime_error
{
public:
    explicit ResourceManagerException(const std::string& theText) : std::runtime_error(theText) {}
};

} // namespace Rada
