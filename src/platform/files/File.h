#pragma once
// A file or directory under one of the two roots the client may touch: the application directory
// (read-only: the installed content) and application storage (writable). Both roots are folders
// of the machine, set once by the program's options or by a test.
//
// A File is a plain value: its root and a relative path of clean segments. It can only be made
// from a root and `resolvePath` (or `fromUrl`), and `resolvePath` refuses anything that could
// leave the root: "..", absolute paths, drive letters and other colons, backslashes and NUL
// characters throw ArgumentError. Operations also refuse a path that a symbolic link inside the
// root would lead outside it (SecurityError), and every change under the application directory
// throws IllegalOperationError. The parent of a root is none: a File never names anything above
// its root.
//
// Errors are the runtime's: IOError "Error #3003: File or directory does not exist." and the
// like, with the runtime's error ids.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class File {
public:
    enum class Root { Application, Storage };

    static void setApplicationDirectory(std::string_view path);
    static void setApplicationStorageDirectory(std::string_view path);
    // The roots. IllegalOperationError when the root has not been set.
    static File applicationDirectory();
    static File applicationStorageDirectory();
    // "app:/path" or "app-storage:/path" (percent-encoded; a query or fragment is ignored), as
    // `url()` gives them. Other schemes, and paths that would leave the root, are refused with
    // ArgumentError.
    static File fromUrl(std::string_view url);

    // The file at `relative` below this one. "." and empty segments are skipped.
    File resolvePath(std::string_view relative) const;

    Root root() const { return root_; }
    bool isInApplicationDirectory() const { return root_ == Root::Application; }
    // The path below the root, segments joined with "/"; empty for the root itself.
    const std::string& relativePath() const { return relative_; }

    bool exists() const;
    bool isDirectory() const;
    bool isSymbolicLink() const;
    // The last segment (the root folder's own name for a root).
    std::string name() const;
    // The text after the last "." of the name, or none when the name has no ".".
    std::optional<std::string> extension() const;
    std::string nativePath() const;
    std::string url() const;
    // The directory holding this one, or none for a root.
    std::optional<File> parent() const;

    // The entries of a directory, sorted by name.
    std::vector<File> getDirectoryListing() const;
    // Creates the directory and any missing parents; nothing when it exists already.
    void createDirectory() const;
    void deleteFile() const;
    // Removes a symbolic link itself, wherever it leads (even out of the root): the folder holding
    // it must be inside the root. Anything that is not a link is refused (IOError).
    void deleteLink() const;
    void deleteDirectory(bool deleteDirectoryContents = false) const;
    // Copies a file or a directory tree to `dest`, which must be in application storage.
    // Missing parent directories of `dest` are created. With `overwrite`, an existing `dest` is
    // replaced only once the copy is complete, so a failed copy loses nothing. Symbolic links
    // inside a copied tree are skipped.
    void copyTo(const File& dest, bool overwrite = false) const;
    // Moves within application storage (the application directory cannot lose files). Within one
    // file system it is one step, over `dest` too: a rename, or for a folder over something (or
    // something over a folder) an exchange of the two, the old then removed from the first name.
    // A process killed at any moment leaves `dest` holding the old or the new, whole. Across file
    // systems the copy is made beside `dest` first (".NAME.part-PID-N").
    void moveTo(const File& dest, bool overwrite = false) const;
    // Removes from this folder, and with `below` from the folders under it (links not followed),
    // what a write, copy or move cut off by a killed process leaves beside its target: the names
    // ".NAME.WHAT-PID-N" with WHAT "writing" (FileText's atomic writes), "part", "move" or "old".
    // The count removed; nothing when this is not a folder.
    std::size_t removeUnfinished(bool below) const;

    // Bytes of a file (0 for a directory).
    double size() const;
    // Last modification, milliseconds since 1970-01-01 UTC.
    double modificationDate() const;

    // The native path for opening: checked to stay inside the root even through symbolic links
    // (SecurityError), and, `forWriting`, to be in application storage (IllegalOperationError).
    std::string checkedNativePath(bool forWriting) const;

    friend bool operator==(const File& a, const File& b)
    {
        return a.root_ == b.root_ && a.rootPath_ == b.rootPath_ && a.relative_ == b.relative_;
    }

private:
    File(Root root, std::string rootPath, std::string relative)
        : root_(root), rootPath_(std::move(rootPath)), relative_(std::move(relative))
    {
    }

    Root root_ = Root::Storage;
    std::string rootPath_; // absolute, as set when the File was made
    std::string relative_;
};

} // namespace platform
