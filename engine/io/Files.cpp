/*
 * Reads whole files into strings, replaces files in one step, and wraps std::filesystem for the
 * path work around that. The filesystem calls take an error_code, so their failures come back as
 * return values, with text in *error where a method has that parameter and the caller passed one.
 * Writing goes through a POSIX descriptor because fsync needs one.
 */
#include "engine/io/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Engine {
namespace fs = std::filesystem;

namespace {
void SetError(std::string* error, const std::string& text) {
  if (error) *error = text;
}
std::string Errno() { return std::strerror(errno); }
}  // namespace

std::optional<std::string> Files::ReadAll(const std::string& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    SetError(error, "cannot open " + path + ": " + Errno());
    return std::nullopt;
  }
  std::ostringstream buffer;
  // For an empty file this sets failbit on buffer, not on in, so the result is an empty string and
  // not nullopt.
  buffer << in.rdbuf();
  if (in.bad()) {
    SetError(error, "cannot read " + path);
    return std::nullopt;
  }
  return buffer.str();
}

bool Files::WriteAtomic(const std::string& path, const std::string& contents, std::string* error) {
  // In the same folder as the target, so the rename stays within one filesystem.
  const std::string temp = path + ".tmp";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    SetError(error, "cannot create " + temp + ": " + Errno());
    return false;
  }
  const char* data = contents.data();
  std::size_t left = contents.size();
  while (left > 0) {
    // write may take only part: of 10000 bytes it might take 4096, and the loop goes on with the
    // remaining 5904.
    ssize_t n = ::write(fd, data, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      // The message is built before close and unlink, which can change errno.
      SetError(error, "cannot write " + temp + ": " + Errno());
      ::close(fd);
      ::unlink(temp.c_str());
      return false;
    }
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  // Flushed before the rename, so the final name never points at data still waiting to reach the
  // disk.
  if (::fsync(fd) != 0) {
    SetError(error, "cannot flush " + temp + ": " + Errno());
    ::close(fd);
    ::unlink(temp.c_str());
    return false;
  }
  ::close(fd);
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    SetError(error, "cannot replace " + path + ": " + Errno());
    ::unlink(temp.c_str());
    return false;
  }
  // The rename itself is only durable once the folder is flushed.
  std::string dir = fs::path(path).parent_path().string();
  // A bare file name such as "prefs.json" has no parent part.
  if (dir.empty()) dir = ".";
  int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

bool Files::Exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

bool Files::IsDirectory(const std::string& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

bool Files::CreateDirectories(const std::string& path, std::string* error) {
  std::error_code ec;
  fs::create_directories(path, ec);
  // Tests ec because create_directories also returns false when the folder already exists.
  if (ec) {
    SetError(error, "cannot create folder " + path + ": " + ec.message());
    return false;
  }
  return true;
}

bool Files::Rename(const std::string& from, const std::string& to, std::string* error) {
  std::error_code ec;
  fs::rename(from, to, ec);
  if (ec) {
    SetError(error, "cannot rename " + from + " to " + to + ": " + ec.message());
    return false;
  }
  return true;
}

bool Files::Remove(const std::string& path) {
  std::error_code ec;
  return fs::remove(path, ec);
}

std::string Files::Join(const std::string& a, const std::string& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  bool aSlash = a.back() == '/';
  bool bSlash = b.front() == '/';
  if (aSlash && bSlash) return a + b.substr(1);
  if (aSlash || bSlash) return a + b;
  return a + "/" + b;
}

}  // namespace Engine
