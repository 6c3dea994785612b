/*
 * Runs the built nvk binary as a child process for CLI tests. The child's stdin comes from a file
 * written in the fixture tree, and its stdout and stderr go to files there that are read back
 * after it ends. The constructor creates the c, d, lists and data folders and builds the
 * NVK_DRIVES string. Expand puts those roots into arguments and expected text, and ExpectRun
 * combines Nvk and Expand to check one case.
 */
#include "cli/nvk_runner.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include <gtest/gtest.h>

namespace nvk::test {

namespace {

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  // The search resumes just after the inserted text, so a replacement that itself contains from is
  // not expanded again.
  for (std::size_t pos = text.find(from); pos != std::string::npos;
       pos = text.find(from, pos + to.size()))
    text.replace(pos, from.size(), to);
}

}  // namespace

NvkFixture::NvkFixture() {
  tree.folder("c");
  tree.folder("d");
  tree.folder("lists");
  dataDir = tree.folder("data");
  // E holds list files; being removable, it is not searched by default.
  drives =
      "C=" + tree.path("c") + ";D=" + tree.path("d") + ";E=" + tree.path("lists") + ":removable";
}

std::string NvkFixture::Expand(std::string text) const {
  ReplaceAll(text, "$C", tree.path("c"));
  ReplaceAll(text, "$D", tree.path("d"));
  ReplaceAll(text, "$E", tree.path("lists"));
  ReplaceAll(text, "$T", tree.root());
  return text;
}

void NvkFixture::ExpectRun(const NvkCase& c) const {
  SCOPED_TRACE(testing::PrintToString(c.Args));
  const NvkResult r = Nvk(c.Args);
  EXPECT_EQ(r.Out, Expand(c.Out));
  EXPECT_EQ(r.Status, c.Status);
  EXPECT_EQ(r.Err, Expand(c.Err));
}

NvkResult NvkFixture::Nvk(const std::vector<std::string>& args, const std::string& input) const {
  const std::string out = tree.path(".out"), err = tree.path(".err"), in = tree.path(".in");
  {
    // O_TRUNC drops any longer input left by an earlier run, so the child reads exactly this
    // input.
    int fd = open(in.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd >= 0) {
      (void)!write(fd, input.data(), input.size());
      close(fd);
    }
  }
  // execve receives only this list, so nothing from the test's own environment reaches nvk.
  std::vector<std::string> env = {"NVK_DRIVES=" + drives, "NVK_DATA_DIR=" + dataDir + "/", "TZ=UTC",
                                  "LC_ALL=C", "TMPDIR=" + tree.root()};
  std::vector<std::string> argv = {NVK_BINARY};
  for (const std::string& a : args) argv.push_back(Expand(a));

  pid_t pid = fork();
  if (pid == 0) {
    int i = open(in.c_str(), O_RDONLY), o = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600),
        e = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(i, 0);
    dup2(o, 1);
    dup2(e, 2);
    // 126 and 127 reach the parent as Status and mark a failed chdir or a failed execve.
    if (!workDir.empty() && chdir(workDir.c_str()) != 0) _exit(126);
    std::vector<char*> cargv, cenv;
    for (std::string& a : argv) cargv.push_back(a.data());
    for (std::string& v : env) cenv.push_back(v.data());
    cargv.push_back(nullptr);
    cenv.push_back(nullptr);
    execve(cargv[0], cargv.data(), cenv.data());
    _exit(127);
  }
  NvkResult result;
  int status = 0;
  // Status stays -1 when fork or waitpid fails or the child ends by a signal; the output files are
  // read either way.
  if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status))
    result.Status = WEXITSTATUS(status);
  result.Out = tree.read(".out");
  result.Err = tree.read(".err");
  return result;
}

}  // namespace nvk::test
