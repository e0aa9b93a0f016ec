return Asset(require "Kit.emotions" "Rival")
