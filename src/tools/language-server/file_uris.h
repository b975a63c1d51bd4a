// file: URIs and the paths they name.
#pragma once
#include <string>

std::string path_of_uri(const std::string& uri);
// A path made absolute against the current directory, as a URI.
std::string uri_of_path(const std::string& path);
