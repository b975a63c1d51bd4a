-- Drives vek-language-server with Neovim's own LSP client, headless:
--   nvim --headless -u NONE -c "luafile neovim_client.lua" SERVER PROGRAM.vek INDENTED.vek
-- It opens the program, waits for the diagnostics, then asks for completion, hover, a definition,
-- the document's symbols and formatting, and checks every answer; then it formats INDENTED.vek
-- with every line's indentation taken away, which must give INDENTED.vek back. The first failure ends Neovim
-- with status 1; all passed ends it with 0.
local server, program, indented = vim.fn.argv(0), vim.fn.argv(1), vim.fn.argv(2)
local failures = 0

local function check(condition, what)
  if condition then
    io.stdout:write("ok: " .. what .. "\n")
  else
    io.stdout:write("FAILED: " .. what .. "\n")
    failures = failures + 1
  end
end

local function finish()
  vim.cmd(failures == 0 and "qall!" or "cquit!")
end

vim.cmd("edit " .. program)
local buffer = vim.api.nvim_get_current_buf()
local diagnostics
local client_id = vim.lsp.start_client({
  cmd = { server },
  root_dir = vim.fn.fnamemodify(program, ":h"),
  handlers = {
    ["textDocument/publishDiagnostics"] = function(_, result) diagnostics = result.diagnostics end,
  },
})
vim.lsp.buf_attach_client(buffer, client_id)
local client = vim.lsp.get_client_by_id(client_id)

-- Waiting is for the server to answer at all, not a measure of its speed.
local function request(method, params)
  local answer, err = client.request_sync(method, params, 20000, buffer)
  if not answer then return nil, err end
  return answer.result, answer.err
end

local function position(line, character)
  return { textDocument = { uri = vim.uri_from_bufnr(buffer) }, position = { line = line, character = character } }
end

vim.wait(20000, function() return diagnostics ~= nil end)
check(diagnostics ~= nil, "the server published diagnostics")
local messages = {}
for _, d in ipairs(diagnostics or {}) do
  messages[#messages + 1] = string.format("%d:%d %s", d.range.start.line, d.range.start.character, d.message)
end
table.sort(messages)
-- Neovim counts columns in UTF-16 units, and the line has a two-byte character before the name.
check(vim.tbl_contains(messages, "2:11 'totl' is read but never assigned, so it is always 0; did you mean 'total'?"),
      "the misspelt variable is found: " .. table.concat(messages, " | "))

local items = request("textDocument/completion", position(2, 6)) or {}
local labels = {}
for _, item in ipairs(items.items or items) do labels[item.label] = item end
check(labels["total"] ~= nil and labels["area"] ~= nil, "completion offers the program's variables and subs")
check(labels["print"] ~= nil, "completion offers the reserved words")
local window_open = labels["window open a1, a2 to a3, a4, a5$, a6$"]
check(window_open ~= nil and window_open.insertTextFormat == 2 and window_open.insertText:find("${5:a5\\$}", 1, true) ~= nil,
      "completion offers the GUI statements as snippets")

local hover = request("textDocument/hover", position(3, 1))
check(hover ~= nil and hover.contents.value:find("## for", 1, true) ~= nil, "hover on for shows its reference text")

local definition = request("textDocument/definition", position(1, 7))
local target = definition and (definition[1] or definition)
check(target ~= nil and target.range.start.line == 6 and target.range.start.character == 4,
      "the call of area leads to its sub line")

local symbols = request("textDocument/documentSymbol", { textDocument = { uri = vim.uri_from_bufnr(buffer) } }) or {}
local names = {}
for _, s in ipairs(symbols) do names[#names + 1] = s.name end
table.sort(names)
check(table.concat(names, ",") == "area,done", "the symbols are the sub and the label: " .. table.concat(names, ","))

local edits = request("textDocument/formatting",
  { textDocument = { uri = vim.uri_from_bufnr(buffer) }, options = { tabSize = 2, insertSpaces = true } })
check(edits ~= nil and #edits > 0, "formatting gives edits")
vim.lsp.util.apply_text_edits(edits or {}, buffer, "utf-8")
local lines = vim.api.nvim_buf_get_lines(buffer, 0, -1, false)
check(lines[5] == "  print i" and lines[8] == "  return r * r", "formatting indents the blocks: " .. table.concat(lines, "\\n"))

-- Every block form: the file as the editors indent it, flattened and formatted again.
vim.cmd("edit " .. indented)
local expected = vim.api.nvim_buf_get_lines(0, 0, -1, false)
vim.cmd("enew")
buffer = vim.api.nvim_get_current_buf()
vim.api.nvim_buf_set_name(buffer, vim.fn.fnamemodify(program, ":h") .. "/flattened.vek")
local flat = {}
for i, line in ipairs(expected) do flat[i] = line:gsub("^%s+", "") end
vim.api.nvim_buf_set_lines(buffer, 0, -1, false, flat)
vim.lsp.buf_attach_client(buffer, client_id)
edits = request("textDocument/formatting",
  { textDocument = { uri = vim.uri_from_bufnr(buffer) }, options = { tabSize = 2, insertSpaces = true } })
vim.lsp.util.apply_text_edits(edits or {}, buffer, "utf-8")
local formatted = vim.api.nvim_buf_get_lines(buffer, 0, -1, false)
local differences = {}
for i = 1, math.max(#expected, #formatted) do
  if expected[i] ~= formatted[i] then
    differences[#differences + 1] = string.format("line %d: %q, not %q", i, tostring(formatted[i]), tostring(expected[i]))
  end
end
check(#differences == 0, "every block form is indented as the editors indent it " .. table.concat(differences, "; "))

finish()
