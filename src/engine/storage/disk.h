#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// The steps of reading and writing a file, one by one, so that a test can make each of them fail.
// They answer as the system calls do: a negative number, with errno set, is a failure.
class Disk {
 public:
  virtual ~Disk() = default;

  virtual int CreateFile(const std::string& path);
  virtual int OpenFolder(const std::string& path);
  virtual long Write(int file, std::string_view bytes);
  virtual int Flush(int file);
  virtual int Close(int file);
  virtual int Rename(const std::string& from, const std::string& to);
  virtual int OpenToRead(const std::string& path);
  virtual long Read(int file, std::span<char> buffer);

  // The whole file, or nothing when nothing at all is there. Raises an Error that names the file
  // and the reason when something is there but cannot be read, such as a link to nothing or
  // anything that is not a regular file; it does not wait at a pipe for a writer.
  std::optional<std::string> ReadFile(const std::string& path);

  // Whichever step fails, and wherever the process is killed, the file is wholly old or wholly
  // new. Raises an Error that names the file and the step.
  void ReplaceFile(const std::string& path, std::string_view bytes);
};

}  // namespace engine
