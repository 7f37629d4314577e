# SPDX-FileCopyrightText: 2026 The Vantrel authors
# SPDX-License-Identifier: MIT

# Prints the command lines of the fenced code blocks under one heading of a Markdown file, without
# blank lines and comment lines: awk -v title="## Running" -f readme_section_commands.awk README.md
$0 == title { inside = 1; next }
/^## / { inside = 0 }
inside && /^```/ { fenced = !fenced; next }
inside && fenced && !/^[[:space:]]*(#|$)/ { print }
