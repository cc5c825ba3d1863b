# Reads a JSON list of [text1, text2] pairs on stdin and writes, for each, the
# runs diff_main gives as [operation, text] (-1 delete, 0 equal, 1 insert).
import json
import sys

import diff_match_patch

dmp = diff_match_patch.diff_match_patch()
pairs = json.load(sys.stdin)
json.dump([[[op, text] for op, text in dmp.diff_main(a, b)] for a, b in pairs], sys.stdout)
